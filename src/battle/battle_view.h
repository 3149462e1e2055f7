/// The objects of the battle screen and their layout.
#pragma once

#include <vector>

#include "battle/panels/bench_panel_view.h"
#include "battle/panels/buttons_view.h"
#include "battle/panels/delay_scroll_view.h"
#include "engine/scene/node.h"

namespace quorvane {

class BoardView;
class Label;

/// Its members run from back to front.
struct BattleView {
    explicit BattleView(Node& parent);

    /// Two rows of five across the preparation strip, the upper row first.
    std::vector<Vec2> PrepareSlotPoints() const;

    Node& battlePanel;
    BoardView& board;
    DelayScrollView delayScroll;
    Node& preparePanel;
    Node& messagebox;
    Label& txtMessage;
    BenchPanelView benchPanel;
    ButtonsView buttons;  ///< Above the reserve picker: a battle can be left at any time before its result.
    Node& btnStart;
    Node& popups;  ///< Unit details, result and trophy. The end of a battle hides every child.
};

}  // namespace quorvane
