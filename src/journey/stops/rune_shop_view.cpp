/*
 * Builds the shop's front, its five service panels and the cards they show, all from the measures
 * at the top. Each view struct creates its panel, adds the controls to it and keeps references for
 * the controller, which supplies the behaviour through `onClick`, `items` and `fill`. Members are
 * initialised in the order of their declaration, so `panel` has to be declared before the controls
 * that are added to it. The cards hold no shop state: each call to `Offer`, `Hold` or `Clear` sets
 * their look and their callbacks together.
 */
#include "journey/stops/rune_shop_view.h"

#include <fmt/format.h>

#include "foundation/catalogues.h"
#include "gamedata/journey_data_holder.h"
#include "sheets/panel_places.h"

namespace quorvane {
namespace {

constexpr float kWidth = 444;
constexpr float kMargin = Panel::kMargin + 4;
// The width between the two margins, shared by the service buttons and the effect grid.
constexpr float kInnerWidth = kWidth - 2 * kMargin;
constexpr float kFrontHeight = 424;
/// Tall enough to cover the shop's front.
constexpr float kServiceHeight = 576;
// Toolbar buttons are 40 high, so they end at 38 + 40 = 78 and leave 6 free above a list that
// starts at `kListTop`.
constexpr float kToolbarTop = 38;
constexpr float kListTop = 84;
constexpr int kListRows = 6;
// The merge panel stacks two of these with a gap of 4: 2 * 64 + 4 = 132, which from 84 reaches
// 216, short of the heading at 224.
constexpr float kCardHeight = 64;
constexpr float kEffectGridHeight = 76;
constexpr float kActionWidth = RuneActionCard::kActionWidth;
constexpr Color kRuneUnselected{0, 0.3f, 0.2f};
constexpr Color kRuneSelected{1, 0, 0};

// The shop's margins are wider than a panel's own.
Place Band(float top, float height) { return PanelBand(top, height, kMargin); }
// `roomBelow` keeps space free under the area. The trade panel passes 76 + 6 = 82, for its effect
// grid and a gap.
Place Rest(float top, float roomBelow = 0) { return PanelRest(top, kMargin, roomBelow); }

// The panels share one offset and width and differ only in height, so a service panel lies over
// the front.
Panel& AddPanel(Node& parent, std::string name, std::string title, float height = kServiceHeight) {
    return parent.Add<Panel>(std::move(name), {.position = {0, 8}, .size = {kWidth, height}},
                             std::move(title));
}

// `name` goes to the label, not to the counter around it, and the label is what `RefreshGoldTxt`
// writes to. The default top is 38 + 3 = 41, which puts the middle of the 32 high counter at 57,
// next to the toolbar buttons' 58.
Label& AddGold(Node& panel, std::string name, float top = kToolbarTop + 3) {
    const Place place{Anchor::kTopLeft, {kMargin + 6, -top}, {120, 32}};
    Label& label = panel.Add<Counter>("ImgGold", place, VarsManager::Gold).label;
    label.name = std::move(name);
    return label;
}

Node& AddTool(Node& panel, std::string name, std::string caption, Sprite glyph) {
    return panel.Add<Button>(std::move(name), {Anchor::kTopRight, {-kMargin, -kToolbarTop}, {92, 40}},
                             std::move(caption), Tone::Secondary, glyph);
}

// The panel makes the close button itself, so its name can be set only afterwards.
Node& AddClose(Panel& panel, std::string name) {
    Button& button = panel.AddCloseButton();
    button.name = std::move(name);
    return button;
}

Node& AddMainButton(Node& panel, std::string name, std::string caption, Sprite glyph) {
    return panel.Add<Button>(std::move(name), {Anchor::kBottom, {0, kMargin + 2}, {170, 52}},
                             std::move(caption), Tone::Primary, glyph);
}

Node& AddService(Node& panel, int index, std::string name, std::string caption, Sprite glyph) {
    constexpr Grid kServices{.columns = 2, .rows = 2, .gap = {10, 6}};
    Place place = kServices.CellPlace({kInnerWidth, 112}, index);
    // The grid places the cell within its own block; this moves the block inside the margin and
    // down to 222, which is 10 below the gold counter's end at 180 + 32 = 212.
    place.position = place.position + Vec2{kMargin, -222};
    return panel.Add<Button>(std::move(name), place, std::move(caption), Tone::Secondary, glyph);
}

// Names count from 1 but the vector from 0, so `RuneEffect6` is position 5. The controller uses
// the merge position as the index here, so the grid must have as many cells as two runes have
// places.
std::vector<MergeChoice*> AddChoices(Node& area, std::string_view name, const Grid& grid) {
    std::vector<MergeChoice*> choices;
    for (int i = 0; i < grid.columns * grid.rows; ++i) {
        choices.push_back(
            &area.Add<MergeChoice>(fmt::format("{}{}", name, i + 1), grid.CellPlace(area.Size(), i)));
    }
    return choices;
}

// Returns only the rune's image, whose sprite is set after each merge; the rays behind it stay as
// they are.
Image& AddShowcase(Node& panel) {
    Node& stage = panel.Add("Showcase", Band(40, 220));
    stage.Add<Image>("ImgRays", Fill(), Art::kRays);
    return stage.Add<Image>("ImgRune", {.size = {120, 120}});
}

}  // namespace

// `offer_` has to be declared before the price and the button, which are added to it. The card
// reserves `kActionWidth` + 6 on the right: the width of the offer and its distance from the edge.
// The sold-out notice takes the same column, so the two must not show together.
RuneTradeCard::RuneTradeCard(NodeInit init)
    : RuneCard(std::move(init), EffectNames::Plain, kActionWidth + 6),
      offer_(Add("Offer", {Anchor::kRight, {-6, 0}, {kActionWidth, 58}})),
      txtPrice_(offer_.Add<Label>("TxtPrice", {Anchor::kTopLeft, {34, 0}, {32, 22}},
                                  Style::kOnInset.Colored(Palette::kGold).Sized(17).Left().OneLine())),
      btnTrade_(offer_.Add<Button>("BtnTrade", {Anchor::kBottom, {}, {kActionWidth, 35}}, "")),
      txtSellOut_(Add<Label>("TxtSellOut", {Anchor::kRight, {-6, 0}, {kActionWidth, 30}},
                             Style::kOnInset.Colored(Palette::kAnger).Sized(18).OneLine(), "已售罄")) {
    offer_.Add<Image>("ImgGoldCoin", {Anchor::kTopLeft, {10, -1}, {20, 20}}, VarsManager::Gold);
}

void RuneTradeCard::Offer(const std::shared_ptr<Rune>& rune, RunePriceType deal, CallBack<> trade) {
    Set(rune);
    // The sold mark counts only when buying. A rune bought here keeps the mark, and without the
    // check on the deal it could not be offered for sale later.
    const bool soldOut = rune && deal == RunePriceType::Buy && rune->sold;
    txtSellOut_.SetActive(soldOut);
    // Three states follow: no rune hides both the offer and the notice, a sold rune shows the
    // notice, and any other shows the offer.
    offer_.SetActive(rune && !soldOut);
    // The price needs a rune. The old callback may stay on the button, which is hidden with the
    // offer.
    if (!rune) return;
    txtPrice_.text = std::to_string(rune->GetPrice(deal));
    btnTrade_.SetCaption(deal == RunePriceType::Buy ? "购买" : "出售");
    btnTrade_.onClick = std::move(trade);
}

RuneSlotCard::RuneSlotCard(NodeInit init)
    : RuneActionCard(std::move(init), "BtnRuneOperate"),
      txtHint_(Add<Label>("TxtHint", Fill(), Style::kOnParchment.Sized(18), "点击放入符文")) {}

void RuneSlotCard::Hold(const std::shared_ptr<Rune>& rune, CallBack<> pick, CallBack<> takeOut) {
    Offer(rune, "取出", std::move(takeOut));
    txtHint_.SetActive(rune == nullptr);
    // An empty slot can be tapped anywhere to pick a rune. A filled one reacts only through its
    // take-out button, so a rune cannot be replaced without `RuneUnSelected` dropping the choices
    // first.
    onClick = rune ? nullptr : std::move(pick);
}

MergeChoice::MergeChoice(NodeInit init)
    : Image(std::move(init), Art::kWell),
      label_(Add<Label>("TxtChoice", Fill(4, 0), Style::kOnParchment.Sized(17).OneLine())) {}

// Sets every part of the look, because the same place is reused for other runes and other states.
void MergeChoice::Offer(std::string text, bool chosen, CallBack<> toggle) {
    sprite = chosen ? Art::kInset : Art::kWell;
    // Undoes the dimming that `Clear` leaves behind.
    color.a = 1;
    label_.text = std::move(text);
    label_.style.color = chosen ? Palette::Readable(kRuneSelected) : kRuneUnselected;
    onClick = std::move(toggle);
}

void MergeChoice::Clear() {
    // Dimming must come after this call, which sets the opacity to 1. The null callback makes the
    // empty place ignore taps.
    Offer("", false, nullptr);
    color.a = 0.35f;
}

RuneShopView::Main::Main(Node& parent)
    : panel(AddPanel(parent, "MainPanel", "符文商店", kFrontHeight)),
      txtGold(AddGold(panel, "TxtGold", 180)),
      btnBuy(AddService(panel, 0, "BtnBuy", "购买", Glyph::kShop)),
      btnSell(AddService(panel, 1, "BtnSell", "出售", Glyph::kBag)),
      btnMerge(AddService(panel, 2, "BtnMerge", "合成", Glyph::kAnvil)),
      btnUpdate(AddService(panel, 3, "BtnUpdate", "升级", Glyph::kUpgrade)),
      btnContinue(AddMainButton(panel, "BtnContinue", "离开", Glyph::kExit)) {
    // The picture ends at 38 + 130 = 168, 12 above the row that the gold counter and the greeting
    // share at 180.
    panel.Add<Image>("ImgScene", Band(kToolbarTop, 130), Art::kShopScene);
    panel.Add<Label>("TxtGreeting", {Anchor::kTopRight, {-kMargin, -180}, {266, 32}},
                     Style::kOnParchment.Right().OneLine(), "同种特效集齐2、4、6个即可生效");
}

// The title stays empty here because `OpenRuneTradePanel` sets it for buying or selling. The list
// has one card for each shop offer to a page, so the whole stock fits on the first.
RuneShopView::Trade::Trade(Node& parent)
    : panel(AddPanel(parent, "RuneTradePanel", "")),
      txtGold(AddGold(panel, "TxtTradeGold")),
      btnRefresh(AddTool(panel, "BtnRefresh", "刷新", Glyph::kRefresh)),
      btnClose(panel.AddCloseButton()),
      runeArea(panel.Add<RunePages<RuneTradeCard>>("RuneArea", Rest(kListTop, kEffectGridHeight + 6),
                                                   RuneLayout("RuneFree", JourneyDataHolder::kShopOffers))),
      runeEffect(panel.Add<RuneEffectGrid>("RuneEffect",
                                           {Anchor::kBottom, {0, kMargin}, {kInnerWidth, kEffectGridHeight}},
                                           RuneEffectGrid::Counts::Shown, "队伍还没有符文")) {}

// The parts follow one another down the panel: slots from 84, effects from 224, properties from
// 342 and the tip from 456 to 490. Changing one height means moving those below it.
RuneShopView::Merge::Merge(Node& parent)
    : panel(AddPanel(parent, "RuneMergePanel", "合成符文")),
      txtGold(AddGold(panel, "TxtMergeGold")),
      btnHelp(AddTool(panel, "BtnRuneMergeHelp", "说明", Glyph::kInfo)),
      btnClose(AddClose(panel, "BtnRuneMergeClose")),
      txtMergeTip(panel.Add<Label>("TxtMergeTip", Band(456, 34), Style::kOnParchment.Sized(17).OneLine())),
      btnDoMerge(AddMainButton(panel, "BtnDoMerge", "合成", Glyph::kAnvil)) {
    constexpr Grid kSlots{.rows = 2, .gap = {0, 4}};
    Node& area = panel.Add("RuneMerge", Band(kListTop, 2 * kCardHeight + 4));
    for (int i = 0; i < kSlots.rows; ++i) {
        slots.at(i) =
            &area.Add<RuneSlotCard>(fmt::format("RuneShow{}", i + 1), kSlots.CellPlace(area.Size(), i));
    }
    AddHeading(panel, "TxtEffectHeading", Band(224, 28), "保留的特效");
    // One row of four for each rune, matching `kEffectPlaces`: positions 0 to 3 above and 4 to 7
    // below, in the order of the slots.
    effectChoices = AddChoices(panel.Add("AreaEffectSelect", Band(254, 82)), "RuneEffect",
                               {.columns = 4, .rows = 2, .gap = {5, 4}});
    AddHeading(panel, "TxtPropertyHeading", Band(342, 28), "保留的属性");
    // Three columns here, matching `kPropertyPlaces`, so the second rune's properties start at
    // position 3.
    propertyChoices = AddChoices(panel.Add("AreaPropertySelect", Band(372, 82)), "RuneProperty",
                                 {.columns = 3, .rows = 2, .gap = {5, 4}});
}

// Without gold or tools on this panel, the list can start at 38 + 4 = 42, well above the usual 84.
RuneShopView::Select::Select(Node& parent)
    : panel(AddPanel(parent, "RuneSelectPanel", "选择符文")),
      btnClose(AddClose(panel, "BtnRuneSelectClose")),
      runes(panel.Add<RunePages<>>("RuneSelect", Rest(kToolbarTop + 4), RuneLayout("RuneSelect", kListRows),
                                   "BtnRuneOperate")) {}

// Only as tall as the front, since it shows a single rune: the showcase fills 40 to 260 and the
// card 268 to 332.
RuneShopView::Result::Result(Node& parent)
    : panel(AddPanel(parent, "RuneResultPanel", "合成成功", kFrontHeight)),
      imgRune(AddShowcase(panel)),
      runeShow(panel.Add<RuneCard>("RuneShow", Band(268, kCardHeight))),
      btnConfirm(AddMainButton(panel, "BtnRuneResultConfirm", "收下", Glyph::kConfirm)) {}

// Shares its card and page size with the pick panel, but starts lower to leave room for the gold
// and the help button.
RuneShopView::Update::Update(Node& parent)
    : panel(AddPanel(parent, "RuneUpdatePanel", "升级符文")),
      txtGold(AddGold(panel, "TxtUpdateGold")),
      btnHelp(AddTool(panel, "BtnRuneUpdateHelp", "说明", Glyph::kInfo)),
      btnClose(AddClose(panel, "BtnRuneUpdateClose")),
      runes(panel.Add<RunePages<>>("RuneUpdateArea", Rest(kListTop), RuneLayout("RuneUpdate", kListRows),
                                   "BtnRuneOperate")) {}

}  // namespace quorvane
