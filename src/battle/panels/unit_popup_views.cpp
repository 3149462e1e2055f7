/*
 * Builds the object trees of the four unit popups and lays them out. The constructors make the
 * fixed parts once, and `SetBuffs` and `OfferThreat` then adapt them to a unit at each opening.
 * Since the members are references set in declaration order, a parent such as `root` or `buffLine`
 * has to be declared before the members built inside it. Entry names given here are the keys by
 * which the controllers write values.
 */
#include "battle/panels/unit_popup_views.h"

#include "skills/buffs/buff.h"

namespace quorvane {
namespace {

constexpr Vec2 kDetailSize{440, 606};
constexpr float kDetailWidth = kDetailSize.x - 2 * Panel::kMargin;
constexpr Vec2 kFooterButton{150, 44};
constexpr float kBuffSide = 34;
constexpr float kBuffGap = 3;

/// The three popups that open over the first share one frame.
constexpr Vec2 kFurtherSize{400, 482};
// Begins 40 below the top of the panel and leaves 482 - 40 - 414 = 28 free under it.
constexpr Place kFurtherBody{Anchor::kTop, {0, -40}, {356, 414}};
// 414 / 9 = 46 for each line, so exactly `kLinesShown` lines fill the body.
constexpr float kBuffLinePitch = kFurtherBody.size.y / BuffDetailView::kLinesShown;

// The entries with an empty caption get theirs from the controller, by the unit's energy type and
// main property.
constexpr PropertyTable::Entry kSummaryEntries[] = {
    {"TxtHP", "生命"},
    {"TxtEnergy", "", "TxtEnergyType"},
    {"TxtMain", "", "TxtMainType"},
    {"TxtSpd", "速度"},
    {"TxtDef", "防御"},
    {"TxtMgr", "魔抗"},
};

constexpr PropertyTable::Entry kAllEntries[] = {
    {"TxtHP", "当前生命"},
    {"TxtMaxHP", "最大生命"},
    {"TxtEnergy", "", "TxtEnergyType"},
    {"TxtEnergyMax", "", "TxtEnergyTypeMax"},
    {"TxtShield", "护盾"},
    {"TxtSpd", "速度"},
    {"TxtStr", "攻击"},
    {"TxtMag", "法伤"},
    {"TxtDef", "防御"},
    {"TxtMgr", "魔抗"},
    {"TxtAgi", "命中"},
    {"TxtDod", "闪避"},
    {"TxtCri", "暴击"},
    {"TxtCdb", "暴伤"},
    {"TxtLowerDam", "伤害下限"},
    {"TxtUpperDam", "伤害上限"},
    {"TxtMov", "移动"},
    {"TxtRange", "射程"},
    {"TxtHel", "治疗"},
};

// `top` is measured downward from the panel's upper edge, hence the minus sign.
constexpr Place DetailRow(float top, float height) {
    return {Anchor::kTop, {0, -top}, {kDetailWidth, height}};
}

// Shared by the summary's icon line and the detailed list. The badge is a child of the icon and so
// is removed together with it.
void InitBuffIcon(Node& parent, const Buff& buff, float left) {
    Image& icon = parent.Add<Image>("ImgBuffIcon", {Anchor::kLeft, {left, 0}, {kBuffSide, kBuffSide}},
                                    buff.GetSprite());
    const std::optional<std::string> keyWords = buff.GetKeyWords();
    if (!keyWords) return;
    // Grows with the text's length in bytes: two digits give 9 + 14 = 23.
    const float width = 9 + 7 * static_cast<float>(keyWords->size());
    icon.Add<Image>("ImgBuffKeyword", {Anchor::kBottomRight, {2, -2}, {width, 16}}, Art::kBadge)
        .Add<Label>("TxtKeyword", {}, Style::kOutlined.Sized(12), *keyWords);
}

}  // namespace

// The rows are stacked by hand: buffs from 118 to 162, active skills from 165 to 407, passive
// skills from 409 to 536. The footer buttons take 542 to 586 of the 606, so a taller row means
// moving everything below it.
CharacterDetailView::CharacterDetailView(Node& parent)
    : root(parent.Add<Popup>("CharacterDetailPanel", Fill(), kDetailSize, "")),
      txtName(root.panel.title),
      imgPortrait(
          root.panel.Add<Portrait>("ImgPortrait", {Anchor::kTopLeft, {Panel::kMargin + 2, -38}, {74, 74}})),
      properties(root.panel.Add<PropertyTable>(
          "AreaProperty", {Anchor::kTopRight, {-Panel::kMargin, -36}, {kDetailWidth - 82, 78}},
          kSummaryEntries, 2)),
      buffLine(root.panel.Add<Image>("BuffLine", DetailRow(118, 44), Art::kWell)),
      buffIcons(buffLine.Add("Icons", {Anchor::kLeft, {6, 0}, {kDetailWidth - 90, 0}})),
      btnBuffDetail(buffLine.Add<Button>("BtnBuffDetail", {Anchor::kRight, {-4, 0}, {78, 36}}, "Buff",
                                         Tone::Secondary, Glyph::kBuffs)),
      activeSkillArea(
          root.panel.Add<BattleSkillPages>("ActiveSkillArea", DetailRow(165, 242), ActiveSkillLayout(4))),
      passiveSkillArea(
          root.panel.Add<PassiveSkillPages>("PassiveSkillArea", DetailRow(409, 127), PassiveSkillLayout(2))),
      btnDetail(root.panel.Add<Button>("BtnDetail", {Anchor::kBottom, {0, 20}, kFooterButton}, "全部属性",
                                       Tone::Secondary, Glyph::kStats)),
      btnThreat(root.panel.Add<Button>("BtnThreat", {Anchor::kBottom, {82, 20}, kFooterButton}, "仇恨",
                                       Tone::Secondary, Glyph::kThreat)),
      btnClose(root.panel.AddCloseButton()) {
    // The panel makes its own title label; it is reused for the unit's name and renamed to match.
    txtName.name = "TxtName";
}

void CharacterDetailView::OfferThreat(bool offered) const {
    btnThreat.SetActive(offered);
    // Two buttons stand at -82 and 82, which leaves 14 between their 150 wide faces; a single one
    // moves to the middle.
    btnDetail.position.x = offered ? -btnThreat.position.x : 0;
}

void CharacterDetailView::SetBuffs(const BuffList& buffs) const {
    // The same node serves every unit, so the icons of the last opening go first.
    CommonUtil::RemoveAllChildren(buffIcons);
    float left = 0;
    for (const auto& buff : buffs) {
        // Icons start at 0, 37, 74 and so on. Only the icon's own 34 must fit, not the gap after
        // it; the buffs that remain are left out of this line.
        if (left + kBuffSide > buffIcons.size.x) break;
        InitBuffIcon(buffIcons, *buff, left);
        left += kBuffSide + kBuffGap;
    }
}

PropertyDetailView::PropertyDetailView(Node& parent)
    : root(parent.Add<Popup>("PropertyDetailPanel", Fill(), kFurtherSize, "全部属性")),
      properties(root.panel.Add<PropertyTable>("AreaProperty", kFurtherBody, kAllEntries, 2)),
      btnClose(root.panel.AddCloseButton()) {}

BuffDetailView::BuffDetailView(Node& parent)
    : root(parent.Add<Popup>("BuffDetailPanel", Fill(), kFurtherSize, "")),
      txtBuffTitle(root.panel.title),
      buffDetailScroll(root.panel.Add<Image>("ImgWell", kFurtherBody, Art::kWell)
                           .Add<ScrollView>("BuffDetailScroll", Fill(), Palette::kGold)),
      btnClose(root.panel.AddCloseButton()) {
    txtBuffTitle.name = "TxtBuffTitle";
}

// Makes a line for every buff, however many, and relies on scrolling for those beyond the ninth.
void BuffDetailView::SetBuffs(const BuffList& buffs) const {
    Node& content = buffDetailScroll.Content();
    CommonUtil::RemoveAllChildren(content);
    // Lines are 44 high, 2 less than the pitch, which leaves a gap between them.
    const Vec2 lineSize{kFurtherBody.size.x, kBuffLinePitch - 2};
    float top = 0;
    for (const auto& buff : buffs) {
        Image& line = content.Add<Image>("BuffDetailLine", {Anchor::kTop, {0, -top}, lineSize}, Art::kInset);
        InitBuffIcon(line, *buff, 6);
        // The text is 356 - 56 = 300 wide and ends 8 before the right edge. It thus starts at 48,
        // 8 past the icon that covers 6 to 40.
        line.Add<Label>("TxtBuffDesc", {Anchor::kRight, {-8, 0}, lineSize - Vec2{kBuffSide + 22, 4}},
                        Style::kOnInset.Left(), buff->GetDescription());
        top += kBuffLinePitch;
    }
    // `top` has become the height of all lines: ten buffs need 460 against the 414 in view.
    buffDetailScroll.SetContentHeight(top);
    // The view is reused, so without this a new unit's list could open at the last one's position.
    buffDetailScroll.ScrollTo(0);
}

// The number of rows made here limits how many ranks the controller can show.
ThreatPanelView::ThreatPanelView(Node& parent)
    : root(parent.Add<Popup>("ThreatPanel", Fill(), kFurtherSize, "仇恨列表")),
      threats(RankingRow::AddRows(root.panel.Add<Image>("BackGround", kFurtherBody, Art::kInset), "Threat", 0,
                                  7)),
      btnClose(root.panel.AddCloseButton()) {}

}  // namespace quorvane
