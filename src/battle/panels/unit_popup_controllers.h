/// The popups that describe a unit. Each shows it as it is at the opening; all but the threat ranking open
/// only for a unit on the field.
#pragma once

#include "battle/panels/unit_popup_views.h"
#include "foundation/event_define.h"

namespace quorvane {

class UnitPopupController : public Component {
protected:
    UnitPopupController(Node& node, Event<int> opening, Node& btnClose);

private:
    virtual void PanelOpened(const CharacterController& unit) = 0;
};

/// The summary, from which the other three are opened.
class CharacterDetailPanelController final : public UnitPopupController {
public:
    CharacterDetailPanelController(Node& node, const CharacterDetailView& view);

private:
    void PanelOpened(const CharacterController& unit) override;

    CharacterDetailView view_;
    int characterId_ = 0;
};

class PropertyDetailPanelController final : public UnitPopupController {
public:
    PropertyDetailPanelController(Node& node, const PropertyDetailView& view)
        : UnitPopupController(node, EventDefine::OpenPropertyDetailPanel, view.btnClose), view_(view) {}

private:
    void PanelOpened(const CharacterController& unit) override;

    PropertyDetailView view_;
};

class BuffDetailController final : public UnitPopupController {
public:
    BuffDetailController(Node& node, const BuffDetailView& view)
        : UnitPopupController(node, EventDefine::OpenBuffDeatilPanel, view.btnClose), view_(view) {}

private:
    void PanelOpened(const CharacterController& unit) override;

    BuffDetailView view_;
};

/// An enemy's ranking of the party; empty for one that has left the field.
class ThreatPanelController final : public Component {
public:
    ThreatPanelController(Node& node, const ThreatPanelView& view);

private:
    void PanelOpened(int id) const;

    ThreatPanelView view_;
};

}  // namespace quorvane
