/// The objects of the trophy panel and their layout.
#pragma once

#include "look/widgets.h"
#include "sheets/rune_card.h"

namespace quorvane {

struct TrophyPanelView {
    explicit TrophyPanelView(Node& parent);

    Popup& root;
    Node& areaExp;
    Label& txtGainExp;
    Label& txtLv;
    Image& imgUpgade;
    Bar& barExp;
    Label& txtCurExp;
    Label& txtNextExp;
    Node& areaTrophy;
    Label& txtGold;
    Label& txtDiamond;
    Portrait& imgPortrait;
    Label& txtPiece;
    RuneCard& rune1;
    RuneCard& rune2;
    Node& areaAd;  ///< Lies where the second rune will.
    Button& btnAd;
    Label& txtAd;
    Button& btnContinue;
};

}  // namespace quorvane
