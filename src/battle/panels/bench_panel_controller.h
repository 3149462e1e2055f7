/// The picker in which the player chooses the reserve who takes a fallen hero's place.
#pragma once

#include <memory>

#include "battle/panels/bench_panel_view.h"
#include "engine/scene/node.h"

namespace quorvane {

class Role;

class BenchPanelController final : public Component {
public:
    BenchPanelController(Node& node, const BenchPanelView& view);

private:
    void PanelOpened(int characterId);
    void FillAreaRoleSelect(const BenchPanelView::Entry& entry, const std::shared_ptr<Role>& role);
    void SelectRole(const std::shared_ptr<Role>& role);

    BenchPanelView view_;
    int deadCharacterId_ = 0;
};

}  // namespace quorvane
