/*
 * Runs a visit to the shop from opening to leaving, with its buying, selling and paid restocking.
 * The stock and the refresh price are kept in the journey and set together, and the price doubles
 * as the mark that a visit has been stocked. Buying and selling share one panel, whose list is
 * read afresh through callbacks that look at `sell_`. Gold is changed through `ChangeGold`, so
 * that the counters on the panels stay in step.
 */
#include "journey/stops/rune_shop.h"

#include <fmt/format.h>

#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/records/storage.h"
#include "journey/stops/rune_shop_controller.h"

namespace quorvane {
namespace {

// The price of the first paid refresh. Each paid refresh then asks one more: 5, 6, 7. Stocking the
// shop on arrival is free.
constexpr int kFirstRefreshGold = 5;

}  // namespace

void AddRuneShopPanel(Node& parent) { parent.Add("RuneShopPanel", Fill()).Attach<RuneShopPanelController>(); }

RuneShopPanelController::RuneShopPanelController(Node& node)
    : Component(node), journey_(JourneyDataHolder::GetInstance()), view_(node) {
    view_.main.btnContinue.onClick = [this] { Confirm("离开商店？", [this] { ClosePanelCallback(); }); };
    WireTrade();
    WireMerge();
    WireUpdate();
    EventCenter::AddListener(EventDefine::OpenRuneShopPanel, this, &RuneShopPanelController::OpenPanel);
    EventCenter::AddListener(EventDefine::RefreshRuneArea, this, &RuneShopPanelController::RefreshRuneArea);
    // Opening the equip panel closes the service panels; each draws its list anew when it is
    // opened again.
    EventCenter::AddListener(EventDefine::RuneEquipPanelOpened, this,
                             &RuneShopPanelController::CloseAllPanel);
    node.Hide();
}

void RuneShopPanelController::OpenPanel() {
    CloseAllPanel();
    GetNode().Show();
    RefreshGoldTxt();
    // Only an unstocked visit draws runes. Opening the panel again in the same visit keeps the
    // stock, its sold marks and the price reached.
    if (journey_.refreshGold == JourneyDataHolder::kNoOffers) RefreshRuneForBuyList(kFirstRefreshGold);
}

void RuneShopPanelController::ClosePanelCallback() {
    // Stock and price are cleared together, so the next visit draws new runes and starts again at
    // the first price.
    journey_.runeForBuyList.reset();
    journey_.refreshGold = JourneyDataHolder::kNoOffers;
    GetNode().Hide();
    EventCenter::Broadcast(EventDefine::CloseRuneShopPanel);
}

void RuneShopPanelController::CloseAllPanel() {
    // The main panel is left out on purpose: it is the front to which the shop returns.
    for (Node* panel : {&view_.trade.panel, &view_.select.panel, &view_.update.panel, &view_.result.panel,
                        &view_.merge.panel}) {
        panel->Hide();
    }
}

// Offers one rune of each quality from 0 to `kShopOffers` - 1, then saves, so that a restart finds
// the same stock and price.
void RuneShopPanelController::RefreshRuneForBuyList(int refreshGold) {
    RuneList stock;
    for (int quality = 0; quality < JourneyDataHolder::kShopOffers; ++quality) {
        stock.push_back(Rune::GetNewRune(quality));
    }
    journey_.runeForBuyList = std::move(stock);
    journey_.refreshGold = refreshGold;
    Storage::SaveJourneyAsJsonToFile();
}

void RuneShopPanelController::RefreshRuneForBuyListClick() {
    const int price = journey_.refreshGold;
    if (journey_.gold < price) return Inform(fmt::format("持有的金币不足,需要{}金币", price));
    // The price is captured, so the player pays the sum he was asked for. Payment comes before the
    // new stock because `RefreshRuneForBuyList` saves the journey, and that record should hold
    // both. From a price of 5 it takes 5 gold and sets the next price to 6.
    Confirm(fmt::format("刷新商店需要{}金币", price), [this, price] {
        ChangeGold(-price);
        RefreshRuneForBuyList(price + 1);
        RefreshRuneArea();
    });
}

void RuneShopPanelController::WireTrade() {
    const RuneShopView::Trade& trade = view_.trade;
    view_.main.btnBuy.onClick = [this] { OpenRuneTradePanel(false); };
    view_.main.btnSell.onClick = [this] { OpenRuneTradePanel(true); };
    trade.btnClose.onClick = [this] { view_.trade.panel.Hide(); };
    trade.btnRefresh.onClick = [this] { RefreshRuneForBuyListClick(); };
    trade.runeArea.items = [this] {
        // The spare runes are listed backwards, so the last in the journey's list comes first.
        if (sell_) return RuneList(journey_.unEquipedRunes.rbegin(), journey_.unEquipedRunes.rend());
        RuneList stock = journey_.runeForBuyList.value_or(RuneList{});
        // Padding with null runes keeps the list at `kShopOffers` entries, even without a stock; a
        // card given a null rune hides its offer.
        stock.resize(JourneyDataHolder::kShopOffers);
        return stock;
    };
    trade.runeArea.fill = [this](RuneTradeCard& card, const RunePtr& rune) {
        if (sell_) return card.Offer(rune, RunePriceType::Sell, [this, rune] { SellRune(rune); });
        card.Offer(rune, RunePriceType::Buy, [this, rune] { BuyRune(rune); });
    };
    trade.runeEffect.onEffect = [](const RuneEffect* effect) {
        EventCenter::Broadcast(EventDefine::OpenRuneDetailPanelFromTeam, effect);
    };
}

void RuneShopPanelController::OpenRuneTradePanel(bool sell) {
    // This has to be set before the list is drawn, since `items` and `fill` read it.
    sell_ = sell;
    view_.trade.panel.Show();
    view_.trade.panel.title.text = sell ? "出售符文" : "购买符文";
    view_.trade.btnRefresh.SetActive(!sell);
    RefreshGoldTxt();
    RefreshRuneArea();
}

void RuneShopPanelController::RefreshRuneArea() {
    // The event may arrive while the trade panel is closed. Nothing is lost by ignoring it, as
    // opening the panel draws the list.
    if (!view_.trade.panel.IsActive()) return;
    view_.trade.runeArea.ShowPage(0);
    view_.trade.runeEffect.Set(journey_.GetAllRuneEffects());
}

void RuneShopPanelController::BuyRune(const RunePtr& rune) {
    const int price = rune->GetPrice(RunePriceType::Buy);
    if (journey_.gold < price) return Inform("持有的金币不足");
    // The stock still points to this rune, so the mark turns its card into the sold-out notice and
    // the other offers keep their places.
    rune->sold = true;
    journey_.AddNewRune(rune);
    ChangeGold(-price);
    RedrawTrade();
}

void RuneShopPanelController::SellRune(const RunePtr& rune) {
    // The card may be older than the journey's present state. A rune that is no longer spare
    // brings no gold, and the redraw brings the list up to date.
    if (journey_.IsSpare(rune)) {
        journey_.RemoveRune(rune);
        ChangeGold(rune->GetPrice(RunePriceType::Sell));
    }
    RedrawTrade();
}

void RuneShopPanelController::RedrawTrade() {
    view_.trade.runeArea.Redraw();
    view_.trade.runeEffect.Set(journey_.GetAllRuneEffects());
}

void RuneShopPanelController::ChangeGold(int change) {
    journey_.ChangeGold(change);
    RefreshGoldTxt();
}

void RuneShopPanelController::RefreshGoldTxt() {
    for (Label* label :
         {&view_.main.txtGold, &view_.trade.txtGold, &view_.merge.txtGold, &view_.update.txtGold}) {
        label->text = std::to_string(journey_.gold);
    }
}

}  // namespace quorvane
