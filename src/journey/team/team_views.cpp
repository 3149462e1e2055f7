/*
 * Builds the node trees of four panels and of the hero card, and gives their controllers named
 * references into them. The constructors do most of the work in their initializer lists, creating
 * a parent before the children placed in it. Small helpers turn distances from an edge into a
 * Place, and sizes that neighbours share are constants, so that they move together. What depends
 * on the game's state is left to the controllers, except on the hero card, which RoleAbstract::Set
 * fills from a hero.
 */
#include "journey/team/team_views.h"

#include <fmt/format.h>

#include "foundation/catalogues.h"
#include "foundation/tweens.h"
#include "sheets/panel_places.h"

namespace quorvane {
namespace {

constexpr float kCardPadding = 10;
constexpr float kPortraitSide = 70;
// Text starts at 10 + 70 + 7 = 87, just right of the portrait.
constexpr float kCardTextLeft = kCardPadding + kPortraitSide + 7;
constexpr Vec2 kCardButtonSize{60, 36};
constexpr float kTeamHeaderHeight = 50;
constexpr int kCardsPerPage = 5;

// Used both for the rune slots and for the height the hero sheet reserves for them, so the two
// agree.
constexpr float kRuneAreaHeight = 84;
constexpr float kSlotAreaWidth = 172;
constexpr Vec2 kLevelUpSize{112, 36};
constexpr float kRuneCardHeight = 62;
constexpr int kSpareRunesPerPage = 6;

// The first name of an entry is the key by which RoleAbstract::Set writes its value, so the two
// must match. The main property has no caption here because it depends on the hero.
constexpr PropertyTable::Entry kCardEntries[] = {
    {"TxtValMain", "", "TxtMainProperty"},
    {"TxtValSpd", "速度"},
    {"TxtValRune", "符文"},
    {"TxtValHP", "生命"},
    {"TxtValDef", "防御"},
    {"TxtValMgr", "魔抗"},
};

Button& AddCardButton(Node& card, std::string name, float y, std::string caption, Tone tone) {
    // Anchored to the right edge, so the negative offset keeps the padding inside the card.
    return card.Add<Button>(std::move(name), {Anchor::kRight, {-kCardPadding, y}, kCardButtonSize},
                            std::move(caption), tone);
}

Place CardTextPlace(float y, float height) {
    // Everything beside the text: 87 on the left, then 60 for the button, 10 of padding and a gap
    // of 4, in all 161. The width is given as the card's own less this sum, so a card 400 wide
    // leaves 239 for text.
    const float taken = kCardTextLeft + kCardButtonSize.x + kCardPadding + 4;
    return {Anchor::kLeft, {kCardTextLeft, y}, {-taken, height}, {1, 0}};
}

Place TeamHeaderPlace(float left, float top, Vec2 size) {
    // `left` and `top` count from inside the panel's margins. Heights grow upwards, so distances
    // down from the top are negated.
    return {Anchor::kTopLeft, {Panel::kMargin + left, -Panel::kTopMargin - top}, size};
}

Node& AddManagerButton(Node& panel, std::string name, float top, std::string caption, Tone tone,
                       Sprite glyph) {
    return panel.Add<Button>(std::move(name), {Anchor::kTop, {0, -top}, {230, 54}}, std::move(caption), tone,
                             glyph);
}

/// Four slots above three, as in a honeycomb.
std::array<Image*, RoleStatus::kMaxRuneSlots> AddRuneSlots(Node& footer) {
    // Four columns and two rows make eight cells, of which the last stays unused.
    constexpr Grid kSlots{.columns = 4, .rows = 2, .gap = {3, 2}};
    Node& area = footer.Add("RuneEquip", {Anchor::kLeft, {}, {kSlotAreaWidth, kRuneAreaHeight}});
    std::array<Image*, RoleStatus::kMaxRuneSlots> slots{};
    for (int i = 0; i < RoleStatus::kMaxRuneSlots; ++i) {
        Place place = kSlots.CellPlace(area.Size(), i);
        // The lower row moves right by half a cell and half a gap, which centres its three slots
        // under the four. With cells 40 wide and a gap of 3 the shift is 21.5.
        if (i >= kSlots.columns) place.position.x += (place.size.x + kSlots.gap.x) / 2;
        auto& socket = area.Add<Image>("ImgSocket", place, Art::kInset);
        // The socket stays as a frame while the image inside it changes its sprite. Names count
        // from 1, so index 0 is RuneSlot1.
        slots.at(i) = &socket.Add<Image>(fmt::format("RuneSlot{}", i + 1), Fill(2));
        auto& flash = slots.at(i)->Attach<FlashController>();
        // Fully lit at its peak, and slow enough to be restful.
        flash.alphaRange = 1;
        flash.flickerSpeed = 2;
    }
    return slots;
}

PageLayout SpareRuneLayout() {
    PageLayout layout = RuneLayout("RuneFree", kSpareRunesPerPage);
    layout.heading = "闲置符文";
    return layout;
}

}  // namespace

// The red dot and the crown are children of the portrait and move with it, while the texts and
// buttons hang on the card itself.
RoleAbstract::RoleAbstract(NodeInit init)
    : Image(std::move(init), Art::kCard),
      portrait(Add<Portrait>("Portrait", {Anchor::kLeft, {kCardPadding, 1}, {kPortraitSide, kPortraitSide}})),
      btnDetail(AddCardButton(*this, "BtnDetail", 19, "详情", Tone::Secondary)),
      btnDelete(AddCardButton(*this, "BtnDelete", -18, "解雇", Tone::Danger)),
      redDot_(AddRedDot(portrait)),
      imgCaptain_(portrait.Add<Image>("ImgCaptain", {Anchor::kTopLeft, {-8, 9}, {26, 26}}, Glyph::kCrown)),
      txtName_(Add<Label>("TxtName", CardTextPlace(26, 22), Style::kOnParchment.Sized(17).Left().OneLine())),
      values_(Add<PropertyTable>("AreaValues", CardTextPlace(-11, 50), kCardEntries, 3)) {
    imgCaptain_.color = Palette::kGold;
}

void RoleAbstract::Set(const Role& role, bool isCaptain) {
    const Properties<int> properties = role.roleStatus.GetProperties();
    portrait.Set(role.rsp.portrait, role.profession);
    // The dot stays lit as long as the hero has skill points to spend.
    redDot_.SetActive(role.skillLeft > 0);
    imgCaptain_.SetActive(isCaptain);
    txtName_.text = fmt::format("{}({})", role.name, GetProfessionStr(role.profession));
    // Caption and value must come from the same property, so both are derived from the hero's
    // mainProperty.
    values_.SetCaption("TxtValMain", MainPropertyCaption(role.rsp.mainProperty));
    values_.SetValue("TxtValMain", properties.*PropertyMember<int>(PropertyCodeOf(role.rsp.mainProperty)));
    values_.SetValue("TxtValSpd", properties.spd);
    // Counts runes worn, not slots owned, so empty slots do not show here.
    values_.SetValue("TxtValRune", role.roleStatus.CountWornRunes());
    values_.SetValue("TxtValHP", properties.maxHP);
    values_.SetValue("TxtValDef", properties.def);
    values_.SetValue("TxtValMgr", properties.mgr);
}

// The header's parts are placed by hand within kTeamHeaderHeight, and the list takes what the
// panel has left below it. A taller header needs that constant raised, or the cards would overlap
// it.
TeamDetailView::TeamDetailView(Node& root)
    : sheet(root.Add<Panel>("Sheet", SheetPlace(root), "我的团队")),
      btnClose(sheet.AddCloseButton()),
      txtLevel(sheet.Add<Label>("TxtLevel", TeamHeaderPlace(2, 2, {220, 24}),
                                Style::kOnParchment.Left().OneLine())),
      barExp(sheet.Add<Bar>("BarExp", TeamHeaderPlace(2, 27, {216, 15}), Palette::kSky)),
      txtGold(sheet.Add<Counter>("LineGold", TeamHeaderPlace(232, 9, {90, 30}), VarsManager::Gold).label),
      btnRune(sheet.Add<Button>("BtnRune", TeamHeaderPlace(328, 3, {96, 43}), "符文", Tone::Primary,
                                VarsManager::RunePurple)),
      areaTeammates(sheet.Add<PagedList<RoleAbstract, std::shared_ptr<Role>>>(
          "AreaTeammates", PanelRest(Panel::kTopMargin + kTeamHeaderHeight),
          PageLayout{.rowName = "RoleAbstract", .arrowName = "", .rowCount = kCardsPerPage, .gap = 0})) {}

// The parts are stacked by their distance from the top: buttons 54 high at 50 and 116 end at 104
// and 170, and the toggle runs from 184 to 216 in a panel 250 high.
TeamRuneManageView::TeamRuneManageView(Node& root)
    : panel(root.Add<Mask>("Mask", Fill()).Add<Panel>("Panel", {.size = {310, 250}}, "符文管理")),
      btnClose(panel.AddCloseButton()),
      btnUnEquip(AddManagerButton(panel, "BtnUnEquip", 50, "全部卸下", Tone::Secondary, Glyph::kBag)),
      btnAutoEquip(AddManagerButton(panel, "BtnAutoEquip", 116, "自动调配", Tone::Primary, Glyph::kAuto)),
      togAutoEquip(panel.Add<Toggle>("TogAutoEquip", {Anchor::kTop, {0, -184}, {222, 32}}, Skin::kToggle,
                                     "调配时保留已装备的符文")) {}

// The level button, slots and effect grid are children of parts that `body` creates, so `body` has
// to be built before them. In the popup, the worn rune's card starts 6 below the top margin and is
// 62 high, so it ends at 68; the spare runes start at 72, which leaves a gap of 4.
RoleDetailView::RoleDetailView(Node& root)
    : sheet(root.Add<Panel>("Sheet", SheetPlace(root), "")),
      btnClose(sheet.AddCloseButton()),
      body(sheet, kRuneAreaHeight, kLevelUpSize.y),
      btnLevelUp(body.areaStand.Add<Button>("BtnLevelUp", {Anchor::kBottom, {}, kLevelUpSize}, "学习技能",
                                            Tone::Primary, Glyph::kUpgrade)),
      imgDot(AddRedDot(btnLevelUp)),
      runeSlots(AddRuneSlots(body.footer)),
      runeEffect(body.footer.Add<RuneEffectGrid>("RuneEffect",
                                                 {Anchor::kRight, {}, {-kSlotAreaWidth - 5, 0}, {1, 1}},
                                                 RuneEffectGrid::Counts::Hidden, "尚未装备符文")),
      runeEquipMask(root.Add<Mask>("RuneEquipMask", Fill())),
      runeEquipPanel(runeEquipMask.Add<Panel>("RuneEquipPanel", {.size = {436, 570}}, "装备符文")),
      btnRuneEquipClose(runeEquipPanel.AddCloseButton()),
      runeEquiped(runeEquipPanel.Add<RuneActionCard>(
          "RuneEquiped", PanelBand(Panel::kTopMargin + 6, kRuneCardHeight), "RuneChange", EffectNames::Blue)),
      runeFree(runeEquipPanel.Add<RunePages<>>("RuneFree",
                                               PanelRest(Panel::kTopMargin + kRuneCardHeight + 10),
                                               SpareRuneLayout(), "RuneChange", EffectNames::Blue)) {
    // The sheet has a close button from the same helper, so this one gets a name of its own.
    btnRuneEquipClose.name = "BtnRuneEquipClose";
    // The mask takes presses to close the popup, but as a backdrop it should not light up like a
    // button.
    runeEquipMask.highlights = false;
    // In this card the button takes a rune off, while the cards below it put one on.
    runeEquiped.button.SetTone(Tone::Danger);
}

// The icon ends 108 below the top, from 36 + 72, and the inset with the tier lines starts at 114.
RuneDetailView::RuneDetailView(Node& root)
    : runeDetailMask(root.Add<Mask>("RuneDetailMask", Fill())),
      panel(runeDetailMask.Add<Panel>("Panel", {.size = {420, 290}}, "")),
      imgIcon(panel.Add<Image>("ImgIcon", {Anchor::kTop, {0, -36}, {72, 72}})),
      txtRuneEffect(panel.Add<Image>("ImgInset", PanelRest(114), Art::kInset)
                        .Add<Label>("TxtRuneEffect", Fill(12, 6), Style::kOnInset.Sized(18).Left())) {
    runeDetailMask.highlights = false;
    // A press anywhere closes it, on the panel too.
    panel.blocksInput = false;
}

}  // namespace quorvane
