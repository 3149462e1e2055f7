/// The rune shop's merging and upgrading.
#include <fmt/format.h>

#include <algorithm>

#include "foundation/feedback.h"
#include "gamedata/journey_data_holder.h"
#include "journey/stops/rune_shop_controller.h"

namespace quorvane {
namespace {

// Both nouns follow directly on a number in the tips, so they begin with their measure word.
constexpr std::string_view kEffectNoun = "个符文特效";
constexpr std::string_view kPropertyNoun = "个属性";

bool Contains(const std::vector<int>& positions, int position) {
    return std::ranges::find(positions, position) != positions.end();
}

/// Tells the player when the wrong number is chosen.
bool RequireCount(const std::vector<int>& chosen, std::size_t wanted, std::string_view noun) {
    // Demands the exact number. `Toggle` already refuses to go over it, so this mostly catches a
    // choice that is still short.
    if (chosen.size() != wanted) ShowTip(fmt::format("请选择选择{}{}", wanted, noun));
    return chosen.size() == wanted;
}

}  // namespace

void RuneShopPanelController::WireMerge() {
    view_.main.btnMerge.onClick = [this] { OpenRuneMergePanel(); };
    view_.merge.btnHelp.onClick = [] { Inform("合并2个同级别的符文，从两个符文中选择需要保留的效果"); };
    view_.merge.btnClose.onClick = [this] { view_.merge.panel.Hide(); };
    view_.merge.btnDoMerge.onClick = [this] { MergeRune(); };
    view_.select.btnClose.onClick = [this] { view_.select.panel.Hide(); };
    view_.result.btnConfirm.onClick = [this] { view_.result.panel.Hide(); };
    view_.select.runes.items = [this] {
        RuneList candidates = journey_.unEquipedRunes;
        // A rune already in a slot is not offered again, or one rune could fill both slots and be
        // merged with itself. The erasing works on a copy, so the journey's list is untouched.
        for (const RunePtr& taken : merge_.runes) std::erase(candidates, taken);
        return candidates;
    };
    view_.select.runes.fill = [this](RuneActionCard& card, const RunePtr& rune) {
        card.Offer(rune, "选择", [this, rune] { RuneSelected(rune); });
    };
}

void RuneShopPanelController::OpenRuneMergePanel() {
    // Each opening starts with empty slots and no choices, whatever an earlier preparation left
    // behind.
    merge_ = {};
    view_.merge.panel.Show();
    RefreshGoldTxt();
    RedrawMerge();
}

void RuneShopPanelController::OpenRuneSelectPanel(std::size_t slot) {
    // Remembered until `RuneSelected`, because the pick panel's cards know their rune but not the
    // slot they are to fill.
    runeMergeIndex_ = slot;
    view_.select.panel.Show();
    view_.select.runes.ShowPage(0);
}

void RuneShopPanelController::RuneSelected(const RunePtr& rune) {
    // No choices need clearing here. They can be made only with both slots filled, and
    // `RuneUnSelected` drops them when a slot is emptied.
    merge_.runes.at(runeMergeIndex_) = rune;
    view_.select.panel.Hide();
    RedrawMerge();
}

void RuneShopPanelController::RuneUnSelected(std::size_t slot) {
    // Only the runes are carried over. The chosen positions must go, since after another rune is
    // put in the slot the same number would mean a different effect or property.
    merge_ = {.runes = merge_.runes};
    merge_.runes.at(slot) = nullptr;
    RedrawMerge();
}

// Draws the whole panel from `merge_`, so a change to the merge needs only this call afterwards.
// The places are cleared first because `OfferChoices` fills just those that a rune really has.
void RuneShopPanelController::RedrawMerge() {
    for (MergeChoice* choice : view_.merge.effectChoices) choice->Clear();
    for (MergeChoice* choice : view_.merge.propertyChoices) choice->Clear();
    for (std::size_t slot = 0; slot < merge_.runes.size(); ++slot) {
        view_.merge.slots[slot]->Hold(
            merge_.runes[slot], [this, slot] { OpenRuneSelectPanel(slot); },
            [this, slot] { RuneUnSelected(slot); });
        if (merge_.runes[slot]) OfferChoices(slot);
    }
    view_.merge.txtMergeTip.text =
        merge_.IsFilled()
            ? fmt::format("请选择{}个特效，{}个属性", merge_.EffectsWanted(), merge_.PropertiesWanted())
            : "请选择2个同品质的符文进行合成";
}

void RuneShopPanelController::OfferChoices(std::size_t slot) {
    const Rune& rune = *merge_.runes[slot];
    for (int i = 0; i < std::ssize(rune.runeEffects); ++i) {
        // The inverse of the split in `RuneMerge::Result`. The third effect of the second rune is
        // 1 * 4 + 2 = 6, and 6 / 4 = 1, 6 % 4 = 2 lead back to it. A rune must not have more
        // effects than `kEffectPlaces`, or its positions would run into the next rune's.
        const int position = static_cast<int>(slot) * RuneMerge::kEffectPlaces + i;
        view_.merge.effectChoices.at(position)->Offer(
            std::string(rune.runeEffects[i]->GetName()), Contains(merge_.chosenEffects, position),
            [this, position] { ChangeRuneEffectSelected(position); });
    }
    for (int i = 0; i < std::ssize(rune.listProperty); ++i) {
        // Properties count in threes: the third property of the second rune is 1 * 3 + 2 = 5.
        const int position = static_cast<int>(slot) * RuneMerge::kPropertyPlaces + i;
        view_.merge.propertyChoices.at(position)->Offer(
            rune.GetPropertyDesc(i), Contains(merge_.chosenProperties, position),
            [this, position] { ChangeRunePropertySelected(position); });
    }
}

void RuneShopPanelController::ChangeRuneEffectSelected(int position) {
    // The limit is taken from the first rune, so a choice has to wait until both runes are there
    // and of one quality.
    if (RequireMatchedRunes()) Toggle(merge_.chosenEffects, position, merge_.EffectsWanted(), kEffectNoun);
}

void RuneShopPanelController::ChangeRunePropertySelected(int position) {
    if (RequireMatchedRunes())
        Toggle(merge_.chosenProperties, position, merge_.PropertiesWanted(), kPropertyNoun);
}

void RuneShopPanelController::Toggle(std::vector<int>& chosen, int position, std::size_t limit,
                                     std::string_view noun) {
    // `erase` answers how many it removed, so 0 means that the position was not chosen and is to
    // be added. With a limit of 2 and {1, 5} chosen, tapping 5 leaves {1}, while tapping 6 shows
    // the tip. New choices go to the end, which sets their order in the merged rune.
    if (std::erase(chosen, position) == 0) {
        if (chosen.size() >= limit) return ShowTip(fmt::format("该品质符文最多选择{}{}", limit, noun));
        chosen.push_back(position);
    }
    RedrawMerge();
}

bool RuneShopPanelController::RequireMatchedRunes() const {
    if (!merge_.IsMatched()) ShowTip("请先选择两个<color=red>同品质的</color>符文进行合成");
    return merge_.IsMatched();
}

void RuneShopPanelController::MergeRune() {
    // The checks stop at the first that fails, so the player gets one tip at a time and no price
    // until all is ready.
    if (RequireMatchedRunes() && RequireCount(merge_.chosenEffects, merge_.EffectsWanted(), kEffectNoun) &&
        RequireCount(merge_.chosenProperties, merge_.PropertiesWanted(), kPropertyNoun)) {
        AskToPay("合并符文需要", merge_.Price(), [this] { DoMergeRune(); });
    }
}

void RuneShopPanelController::DoMergeRune() {
    // Checked again because the answer comes later than the question. If either rune is no longer
    // spare, it leaves before runes or gold are touched.
    if (!std::ranges::all_of(merge_.runes, [this](const RunePtr& rune) { return journey_.IsSpare(rune); }))
        return;
    // Moves the preparation into a local, which leaves the slots empty and keeps both runes alive.
    // `Price` can therefore still read the first rune after both have left the journey.
    const RuneMerge merge = std::exchange(merge_, {});
    const RunePtr merged = merge.Result();
    for (const RunePtr& rune : merge.runes) journey_.RemoveRune(rune);
    journey_.AddNewRune(merged);
    ChangeGold(-merge.Price());

    view_.merge.panel.Hide();
    view_.result.panel.Show();
    view_.result.imgRune.sprite = merged->GetSprite();
    view_.result.runeShow.Set(merged);
}

void RuneShopPanelController::WireUpdate() {
    view_.main.btnUpdate.onClick = [this] { OpenRuneUpdatePanel(); };
    view_.update.btnHelp.onClick = [] { Inform("升级一个符文，升级后的符文效果会覆盖原符文"); };
    view_.update.btnClose.onClick = [this] { view_.update.panel.Hide(); };
    view_.update.runes.items = [this] { return journey_.unEquipedRunes; };
    // The pages supply the card and the rune; only the controller is bound beforehand.
    view_.update.runes.fill = std::bind_front(&RuneShopPanelController::OfferUpdate, this);
}

void RuneShopPanelController::OpenRuneUpdatePanel() {
    view_.update.panel.Show();
    RefreshGoldTxt();
    view_.update.runes.ShowPage(0);
}

void RuneShopPanelController::OfferUpdate(RuneActionCard& card, const RunePtr& rune) {
    // The rune is held by value but the card by reference, so the card must outlive its button's
    // callback and the question that follows.
    card.Offer(rune, "升级", [this, &card, rune] { RuneUpdate(card, rune); });
}

void RuneShopPanelController::RuneUpdate(RuneActionCard& card, const RunePtr& rune) {
    // The highest quality is turned away before a price is asked for.
    if (rune->quality >= Rune::kMaxQuality) return Inform("已经是最高等级了");
    AskToPay("升级符文需要", rune->GetPrice(RunePriceType::Update),
             [this, &card, rune] { DoRuneUpdate(card, rune); });
}

void RuneShopPanelController::DoRuneUpdate(RuneActionCard& card, const RunePtr& rune) {
    // The rune may have been used elsewhere before the answer; then nothing is changed or charged.
    if (!journey_.IsSpare(rune)) return;
    const RunePtr updated = rune->GetUpdatedRune();
    journey_.RemoveRune(rune);
    journey_.AddNewRune(updated);
    // The price is that of the old rune, the sum the player agreed to. It can still be read after
    // the removal because the question's callback holds the rune.
    ChangeGold(-rune->GetPrice(RunePriceType::Update));
    // It stays under the player's finger, and takes its place in the list when a page is next drawn.
    OfferUpdate(card, updated);
}

void RuneShopPanelController::AskToPay(std::string_view service, int price, CallBack<> onConfirm) const {
    // Gold equal to the price is enough: with 10 gold a price of 10 is asked for and one of 11 is
    // refused. The callback is passed on only when the gold suffices.
    if (journey_.gold < price) return Inform(fmt::format("持有的金币不足，需要{}金币", price));
    Confirm(fmt::format("{}{}金币", service, price), std::move(onConfirm));
}

}  // namespace quorvane
