/// The result of an ended journey: adverts raise the multiplier, and then the loot is paid into the account.
#include <fmt/format.h>

#include "foundation/catalogues.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/records/storage.h"
#include "gamedata/team_service.h"
#include "journey/settlement/loot_view.h"
#include "journey/settlement/settlement_panels.h"
#include "platform/advert_util.h"

namespace quorvane {
namespace {

// The advert row of 56 and a space of 6. AddPopup makes the panel this much taller, 516 instead of
// 454.
constexpr float kAdvertRowHeight = 62;

/// By the number of adverts watched.
constexpr std::array<const char*, JourneyDataHolder::kMaxFinalAds + 1> kAdvertOffers{
    "观看广告，获取额外战利品",
    "观看广告，获取额外战利品(剩余2次)",
    "观看广告，获取额外战利品(剩余1次)",
    "已观看3次广告，战利品倍数+3",
};

struct JourneyResultView : LootView {
    explicit JourneyResultView(Panel& panel)
        : LootView(panel, VarsManager::box4),
          txtTitle(panel.title),
          areaAd(panel.Add<Image>("AreaAd", {Anchor::kBottom, {0, 84}, {-2 * Panel::kMargin, 56}, {1, 0}},
                                  Art::kInset)),
          txtDesc(areaAd.Add<Label>("TxtDesc", {Anchor::kLeft, {12, 0}, {232, 48}},
                                    Style::kOnInset.Left().OneLine())),
          btnAd(areaAd.Add<Button>("BtnAd", {Anchor::kRight, {-8, -1}, {88, 42}}, "观看", Tone::Secondary,
                                   Glyph::kAdvert)) {}

    Label& txtTitle;
    Image& areaAd;
    Label& txtDesc;
    Button& btnAd;
};

// Settles in two steps: while showFinalResult_ is false, the end button only switches the amounts
// to their paid form, and the next press pays. A watched advert sets the flag back, so the new
// multiplier is seen before payment.
class JourneyResultController final : public Component {
public:
    JourneyResultController(Node& node, Panel& panel) : Component(node), view_(panel) {
        view_.btnAd.onClick = [this] { WatchAd(); };
        view_.btnTimesHelp.onClick = [this] { ShowTimesHelpMsg(); };
        view_.btnEndJourney.onClick = [this] { EndJourneyClick(); };
        EventCenter::AddListener(EventDefine::OpenJourneyResultPanel, this,
                                 &JourneyResultController::OpenPanel);
    }

private:
    void OpenPanel() {
        GetNode().Show();
        // Gives each opening its own number, by which AdWatched tells an advert begun at an
        // earlier one.
        ++openings_;
        // With no bonus the multiplier is 1 and there is nothing to reveal, so the first press
        // pays at once.
        showFinalResult_ = journey_.GetCurrentRewardTimes() == 0;
        view_.txtTitle.text = journey_.journeySuccess ? "恭喜完成冒险" : "冒险收获结算";
        ShowRewardAndAd(0);
    }

    void ShowRewardAndAd(int page) {
        // The count must stay between 0 and kMaxFinalAds, since at throws beyond the last text.
        view_.txtDesc.text = kAdvertOffers.at(journey_.finalAdWatchTimes);
        view_.txtTimes.text = fmt::format("收获倍数：{}", Multiplier());
        view_.btnEndJourney.SetCaption(showFinalResult_ ? "领取" : "结算");
        // The callback reads showFinalResult_ each time it runs, so pages turned later follow the
        // flag. The diamonds are rewritten only by this call, so the flag has to be set before it.
        view_.Show([this](int amount) { return AmountText(amount); }, page);
    }

    [[nodiscard]] float Multiplier() const { return journey_.GetCurrentRewardTimes() + 1; }

    [[nodiscard]] std::string AmountText(int amount) const {
        // For 12 pieces at a bonus of 0.5 the open form is "x 12 x 1.5"; after the switch it is
        // the single amount that GetPaidLoot(12) gives.
        if (showFinalResult_) return fmt::format("x {}", journey_.GetPaidLoot(amount));
        return fmt::format("x {} x {}", amount, Multiplier());
    }

    [[nodiscard]] bool HasAdsLeft() const {
        return journey_.finalAdWatchTimes < JourneyDataHolder::kMaxFinalAds;
    }

    void WatchAd() {
        if (!HasAdsLeft()) return ShowTip("最多观看3次广告");
        // The number is copied when the advert is started, since openings_ may have moved on by
        // the time the reward arrives.
        if (!AdvertUtil::PlayAdvertisement([this, opening = openings_] { AdWatched(opening); })) {
            ShowTip("广告加载中，请稍后重试");
        }
    }

    /// A reward may be verified late: after the settlement, or even at the end of another journey.
    void AdWatched(int opening) {
        // HasAdsLeft is asked again because the count may have reached its limit since the advert
        // began; one more would take ShowRewardAndAd past the last of kAdvertOffers.
        if (opening != openings_ || !GetNode().IsShown() || !HasAdsLeft()) return;
        ++journey_.finalAdWatchTimes;
        showFinalResult_ = false;
        ShowRewardAndAd(view_.CurrentPage());
        Storage::SaveJourneyAsJsonToFile();
    }

    void EndJourneyClick() {
        if (showFinalResult_) return EndJourney();
        showFinalResult_ = true;
        ShowRewardAndAd(view_.CurrentPage());
    }

    /// If the account cannot be saved the panel stays, for another try.
    void EndJourney() const {
        if (!TeamService::EndJourney(journey_.journeySuccess)) return;
        // Hidden before the broadcast, so that listeners find the panel already closed.
        GetNode().Hide();
        EventCenter::Broadcast(EventDefine::EndJourney);
    }

    void ShowTimesHelpMsg() const {
        const int watched = journey_.finalAdWatchTimes;
        Inform(fmt::format("击杀{}个Boss，{}倍数 + {}", journey_.killedBoss,
                           watched > 0 ? fmt::format("观看{}次广告，", watched) : "",
                           journey_.GetCurrentRewardTimes()));
    }

    JourneyDataHolder& journey_ = JourneyDataHolder::GetInstance();
    JourneyResultView view_;
    bool showFinalResult_ = false;  ///< Amounts are shown multiplied, not beside their multiplier.
    int openings_ = 0;
};

}  // namespace

void AddJourneyResultPanel(Node& parent) {
    // The title is left empty because OpenPanel sets it according to success.
    Popup& popup = LootView::AddPopup(parent, "JourneyResultPanel", "", kAdvertRowHeight);
    popup.Attach<JourneyResultController>(popup.panel);
}

}  // namespace quorvane
