/*
 * Lays out the trophy popup from the top down: experience, loot, a rune, a row shared by the
 * second rune and the advert offer, and the continue button. The constructor hides neither rune2
 * nor areaAd, so the view's user has to show one of them at a time. Members are initialised in the
 * order of their declaration, so an area must be declared before the nodes placed in it.
 */
#include "battle/panels/trophy_panel_view.h"

#include "foundation/catalogues.h"

namespace quorvane {
namespace {

constexpr Vec2 kPanelSize{400, 448};
constexpr Vec2 kIconSize{50, 50};
constexpr float kLootPitch = 116;

// Places a row by its distance from the panel's top. The rows reach from 40 to 112, 119 to 215,
// 222 to 288 and 294 to 360, which leaves 10 above the continue button at 370.
constexpr Place Row(float top, float height) {
    return {Anchor::kTop, {0, -top}, {kPanelSize.x - 44, height}};
}
constexpr Place kSecondRune = Row(294, 66);

/// The three kinds of loot stand in the columns -1, 0 and 1.
constexpr Place IconPlace(float column) { return {Anchor::kTop, {column * kLootPitch, -9}, kIconSize}; }

// Column 1 is centred 116 to the right of the middle; the width of 108 keeps 8 between
// neighbouring amounts.
Label& AddAmount(Node& area, std::string name, float column) {
    return area.Add<Label>(std::move(name), {Anchor::kBottom, {column * kLootPitch, 8}, {kLootPitch - 8, 26}},
                           Style::kOnInset.Sized(19).OneLine());
}

}  // namespace

// The current experience ends 298 from the left of its area and the needed experience starts
// there, one aligned right and the other left, so that they read as one figure such as 90/100.
TrophyPanelView::TrophyPanelView(Node& parent)
    : root(parent.Add<Popup>("TrophyPanel", Fill(), kPanelSize, "战利品")),
      areaExp(root.panel.Add<Image>("AreaExp", Row(40, 72), Art::kInset)),
      txtGainExp(areaExp.Add<Label>("TxtGainExp", {Anchor::kTop, {0, -6}, {300, 28}},
                                    Style::kOnInset.Colored(Palette::kGold).Sized(20))),
      txtLv(areaExp.Add<Label>("TxtLv", {Anchor::kBottomLeft, {12, 11}, {46, 22}},
                               Style::kOnInset.Sized(17).Left().OneLine())),
      imgUpgade(areaExp.Add<Image>("ImgUpgade", {Anchor::kBottomLeft, {54, 10}, {24, 24}}, Glyph::kUpgrade)),
      barExp(areaExp.Add<Bar>("BarExp", {Anchor::kBottomLeft, {80, 12}, {170, 20}}, Palette::kSky)),
      txtCurExp(areaExp.Add<Label>("TxtCurExp", {Anchor::kBottomRight, {-58, 11}, {46, 22}},
                                   Style::kOnInset.Right().OneLine())),
      txtNextExp(areaExp.Add<Label>("TxtNextExp", {Anchor::kBottomRight, {-6, 11}, {52, 22}},
                                    Style::kCaption.Left().OneLine())),
      areaTrophy(root.panel.Add<Image>("AreaTrophy", Row(119, 96), Art::kInset)),
      txtGold(AddAmount(areaTrophy, "TxtGold", -1)),
      txtDiamond(AddAmount(areaTrophy, "TxtDiamond", 0)),
      imgPortrait(areaTrophy.Add<Portrait>("ImgPortrait", IconPlace(1))),
      txtPiece(AddAmount(areaTrophy, "TxtPiece", 1)),
      rune1(root.panel.Add<RuneCard>("Rune1", Row(222, 66), EffectNames::Blue)),
      rune2(root.panel.Add<RuneCard>("Rune2", kSecondRune, EffectNames::Blue)),
      areaAd(root.panel.Add<Image>("AreaAd", kSecondRune, Art::kWell)),
      btnAd(areaAd.Add<Button>("BtnAd", {Anchor::kRight, {-8, 0}, {84, 50}}, "x2", Tone::Secondary,
                               Glyph::kAdvert)),
      txtAd(areaAd.Add<Label>("TxtAd", {Anchor::kLeft, {14, 0}, {236, 56}},
                              Style::kOnParchment.Sized(17).Left())),
      btnContinue(root.panel.Add<Button>("BtnContinue", {Anchor::kBottom, {0, 24}, {170, 54}}, "继续",
                                         Tone::Primary)) {
    imgUpgade.color = Palette::kGold;
    // Fixed icons, so no member refers to them; the third column has a portrait instead, which is
    // set for each trophy.
    areaTrophy.Add<Image>("ImgGold", IconPlace(-1), VarsManager::Gold);
    areaTrophy.Add<Image>("ImgDiamond", IconPlace(0), VarsManager::Diamond);
    imgPortrait.Add<Image>("ImgPiece", {Anchor::kBottomRight, {10, -4}, {24, 24}}, Art::kPiece);
}

}  // namespace quorvane
