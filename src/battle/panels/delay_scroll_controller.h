/// The bar of portraits that shows the turn order, and that turns one turn into the next.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "battle/panels/delay_scroll_view.h"
#include "engine/scene/node.h"

namespace quorvane {

/// Between two turns it shows the delays that changed, re-sorts the portraits, takes the first unit's delay
/// off all, and then starts that unit's turn or reports the battle's end.
class DelayScrollController final : public Component {
public:
    DelayScrollController(Node& node, const DelayScrollView& view);

    void Update(float deltaTime) override;
    void LateUpdate() override;

private:
    enum class Phase { Turn, ShowAdded, MovePortraits, ShowAlign };
    using Step = void (DelayScrollController::*)();

    void InitData();
    void StopDelayScroll();

    bool NextTurnCanStart() const;
    void StartNextTurn();
    void RefreshDelayBar();
    void BeginRemovePortrait();
    void BeginMovePortrait();
    void BeginAddPortrait();
    void BeginAlignDelayOfFirstNode();
    void NoticeCharacter();
    /// Slides the portraits to their places, and goes on with `next` when they are there.
    void Slide(const std::vector<std::pair<Node*, Vec2>>& moves, Step next);

    Node& AddPortrait(int id, int index);
    void SetPortrailText(int id, std::string text);
    void ClickPortrait(int id);
    void MarkSelected(int id, bool select);

    DelayScrollView view_;
    std::map<int, DelayScrollView::Entry> portraits_;
    Phase phase_ = Phase::Turn;
    float timeLeft_ = 0;
    int selectedId_ = 0;
    float draggedAt_ = 0;
};

}  // namespace quorvane
