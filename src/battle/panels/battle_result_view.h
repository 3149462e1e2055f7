/// The objects of the battle result panel and their layout.
#pragma once

#include <vector>

#include "battle/panels/ranking_row.h"
#include "look/widgets.h"

namespace quorvane {

struct BattleResultView {
    explicit BattleResultView(Node& parent);

    /// Colours one of the three page buttons as the open one.
    void MarkPage(const Image& open) const;

    Popup& root;
    Label& txtResult;
    Image& btnDamage;
    Image& btnHeal;
    Image& btnDefend;
    std::vector<RankingRow*> rows;
    Button& btnRestart;
    Button& btnContinue;
};

}  // namespace quorvane
