/*
 * Builds the result panel once and hands its parts to the controller as references. Copies of the
 * view therefore still refer to the same objects. The panel's own title serves as the result text,
 * and five rows are made for the ranking.
 */
#include "battle/panels/battle_result_view.h"

namespace quorvane {
namespace {

constexpr Vec2 kPanelSize{400, 448};
constexpr Place kStatistics{Anchor::kTop, {0, -88}, {356, 272}};
constexpr Vec2 kButtonSize{158, 54};
constexpr Color kLightBlue{0.65f, 0.89f, 0.92f};
constexpr Color kGreyBlue{0.67f, 0.75f, 0.75f};

/// The three stand in the columns -1, 0 and 1.
Image& AddPageButton(Node& panel, std::string name, float column, std::string caption) {
    // Centres lie 120 apart and buttons are 112 wide, which leaves a gap of 8.
    Image& button =
        panel.Add<Image>(std::move(name), {Anchor::kTop, {column * 120, -43}, {112, 38}}, Art::kPortraitTile);
    button.Add<Image>("ImgRim", Fill(-1), Art::kPortraitRim);
    button.Add<Label>("TxtCaption", Fill(), Style::kOnParchment.Sized(18).Colored(Palette::kInk),
                      std::move(caption));
    return button;
}

}  // namespace

// `root` is declared first because the other members are built from its panel.
BattleResultView::BattleResultView(Node& parent)
    : root(parent.Add<Popup>("BattleResultPanel", Fill(), kPanelSize, "")),
      txtResult(root.panel.title),
      btnDamage(AddPageButton(root.panel, "BtnDamage", -1, "伤害")),
      btnHeal(AddPageButton(root.panel, "BtnHeal", 0, "治疗")),
      btnDefend(AddPageButton(root.panel, "BtnDefend", 1, "承伤")),
      rows(RankingRow::AddRows(root.panel.Add<Image>("AreaBattleStatistics", kStatistics, Art::kInset),
                               "BarBattleStatistics", 1, 5)),
      btnRestart(root.panel.Add<Button>("BtnRestart", {Anchor::kBottom, {-86, 24}, kButtonSize}, "重来",
                                        Tone::Secondary, Glyph::kRestart)),
      btnContinue(root.panel.Add<Button>("BtnContinue", {Anchor::kBottom, {86, 24}, kButtonSize}, "继续",
                                         Tone::Primary)) {
    txtResult.name = "TxtResult";
}

void BattleResultView::MarkPage(const Image& open) const {
    for (Image* button : {&btnDamage, &btnHeal, &btnDefend}) {
        // Compares addresses, so `open` has to be one of this view's own buttons; with another
        // image, all three turn grey-blue.
        button->color = button == &open ? kLightBlue : kGreyBlue;
    }
}

}  // namespace quorvane
