/// The rune shop's behaviour. Its stock and refresh price live in the journey, so that a visit survives a
/// restart; trades reach the record with its next write.
#pragma once

#include <string_view>

#include "journey/stops/rune_merge.h"
#include "journey/stops/rune_shop_view.h"

namespace quorvane {

struct JourneyDataHolder;

class RuneShopPanelController final : public Component {
public:
    explicit RuneShopPanelController(Node& node);

private:
    using RunePtr = std::shared_ptr<Rune>;

    // The visit, buying and selling: rune_shop.cpp.
    void OpenPanel();
    void ClosePanelCallback();
    void CloseAllPanel();
    void RefreshRuneForBuyList(int refreshGold);
    void RefreshRuneForBuyListClick();
    void WireTrade();
    void OpenRuneTradePanel(bool sell);
    void RefreshRuneArea();
    void BuyRune(const RunePtr& rune);
    void SellRune(const RunePtr& rune);
    void RedrawTrade();
    void ChangeGold(int change);
    void RefreshGoldTxt();

    // Merging and upgrading: rune_shop_crafts.cpp.
    void WireMerge();
    void OpenRuneMergePanel();
    void OpenRuneSelectPanel(std::size_t slot);
    void RuneSelected(const RunePtr& rune);
    void RuneUnSelected(std::size_t slot);
    void RedrawMerge();
    void OfferChoices(std::size_t slot);
    void ChangeRuneEffectSelected(int position);
    void ChangeRunePropertySelected(int position);
    void Toggle(std::vector<int>& chosen, int position, std::size_t limit, std::string_view noun);
    /// Tells the player when the slots do not hold two runes of one quality.
    [[nodiscard]] bool RequireMatchedRunes() const;
    void MergeRune();
    void DoMergeRune();
    void WireUpdate();
    void OpenRuneUpdatePanel();
    void OfferUpdate(RuneActionCard& card, const RunePtr& rune);
    void RuneUpdate(RuneActionCard& card, const RunePtr& rune);
    void DoRuneUpdate(RuneActionCard& card, const RunePtr& rune);
    /// Asks before a service is paid for, or says that the gold does not suffice.
    void AskToPay(std::string_view service, int price, CallBack<> onConfirm) const;

    JourneyDataHolder& journey_;
    RuneShopView view_;
    bool sell_ = false;  ///< The trade panel lists the spare runes, not the stock.
    RuneMerge merge_;
    std::size_t runeMergeIndex_ = 0;  ///< The slot that the pick panel fills.
};

}  // namespace quorvane
