/*
 * Keeps one requested rewarded video in the run state and replaces it after each showing closes.
 * Loading stores a fresh advert together with its load listener; playing checks that pair, hands
 * the caller's action to a listener made for that showing, and shows the advert. When the showing
 * closes, that listener requests the next one. Loading and playing both need the network running:
 * if it is not, they start it and give up for that call, so the caller has to try again.
 */
#include "platform/advert_util.h"

#include <fmt/chrono.h>

#include "engine/host.h"
#include "engine/log.h"
#include "engine/run_state.h"
#include "platform/platform.h"
#include "settings.h"

namespace quorvane::AdvertUtil {
namespace {

constexpr std::string_view kLogTag = "[Advert] ";

constexpr AdvertConfig kConfig{
    .mediaId = settings::kAdvertMediaId,
    .mediaName = "Quorvane",
    .mediaKey = settings::kAdvertMediaKey,
    .mediaVersion = "1",
    .channel = "store",
    .clientId = settings::kStoreClientId,
    .debugLog = false,
    .shake = false,
};

constexpr AdvertRequest kRequest{
    .spaceId = settings::kAdvertSpaceId,
    .extraData = "{}",
    .rewardName = "翻倍视频",
    .rewardCount = 1,
    .userId = "123",
};

/// Refuses everything.
class FormalCustomControllerWrapper final : public PrivacyController {
public:
    bool CanUseLocation() const override { return false; }
    std::optional<Location> GetAdLocation() const override { return std::nullopt; }
    bool CanUsePhoneState() const override { return false; }
    std::string GetDevImei() const override { return ""; }
    bool CanUseWifiState() const override { return false; }
    bool CanUseWriteExternal() const override { return false; }
    std::optional<std::string> GetDevOaid() const override { return std::nullopt; }
    bool Alist() const override { return false; }
    bool CanUseAndroidId() const override { return false; }
    std::optional<std::string> ProvideCustomer() const override { return std::nullopt; }
};

/// Hears how one advert's loading ends.
class RewardVideoAdLoadListener final : public RewardVideoAd::LoadListener {
public:
    void OnRewardVideoAdCached(RewardVideoAd&) override {}
    void OnRewardVideoAdLoad(RewardVideoAd&) override {}
    void OnError(int code, const std::string& message) override {
        // Stays set for the life of this listener. `PlayAdvertisement` reads it to tell a failed
        // load from one still under way, and `LoadAdvertisement` resets it by making a new
        // listener.
        failed = true;
        Log(fmt::format("RewardVideoAdLoadListener--error--code----{},message----{}", code, message));
    }

    bool failed = false;
};

/// Hears one showing, and pays for it at most once.
class RewardVideoInteractionListener final : public RewardVideoAd::InteractionListener {
public:
    explicit RewardVideoInteractionListener(std::function<void()> action) : action_(std::move(action)) {}

    void OnAdShow() override { Log("OnAdShow"); }
    void OnAdClose() override {
        Log("OnAdClose");
        // Disposes of the advert just shown and requests the next. A reward can still be paid
        // after this, since the action is held here and not in the run state.
        LoadAdvertisement();
    }
    void OnVideoComplete() override { Log("OnVideoComplete"); }
    void OnVideoError() override { Log("OnVideoError"); }
    void OnRewardVerify(RewardVideoAd&, bool rewardVerify, int, const std::string&, int,
                        const std::string&) override {
        // The exchange empties `action_` before the call, so a second verification finds nothing
        // to run, even if it comes from within the action. An unverified report leaves the action
        // in place.
        if (rewardVerify && action_) std::exchange(action_, nullptr)();
    }
    void OnSkippedVideo() override { Log("OnSkippedVideo"); }
    void OnAdClick() override { Log("OnAdClick"); }
    void OnAdValidShow() override { Log("OnAdValidShow"); }

private:
    std::function<void()> action_;
};

struct Requested {
    std::shared_ptr<RewardVideoAd> rewardAd;
    std::shared_ptr<RewardVideoAdLoadListener> loading;
};

// Needs `Platform::adverts` to be filled first.
AdvertNetwork& Network() { return *Platform::GetInstance().adverts; }

void ShowText(std::string_view content) {
    Log(fmt::format("{}{} | Time: {:%Y/%m/%d %H:%M}", kLogTag, content,
                    fmt::localtime(Host::Current().Now())));
}

/// False when the network was not running; it is then started for the next try.
bool RequireNetwork() {
    if (Network().IsInitialised()) return true;
    Log("广告模块需要先初始化!");
    Guarded(Init);
    return false;
}

}  // namespace

void Init() {
    Network().Init(kConfig, std::make_unique<FormalCustomControllerWrapper>());
    ShowText("初始化完毕");
}

void LoadAdvertisement() {
    if (!RequireNetwork()) return;
    auto& [rewardAd, loading] = RunState<Requested>();
    // The slot is emptied before `Dispose` runs, so the run state never holds a disposed advert.
    if (rewardAd) std::exchange(rewardAd, nullptr)->Dispose();
    loading = std::make_shared<RewardVideoAdLoadListener>();
    rewardAd = Network().CreateRewardVideoAd(kRequest);
    // Set before the load starts, so that its outcome has a listener to go to.
    rewardAd->SetLoadListener(loading);
    rewardAd->Load();
}

bool PlayAdvertisement(std::function<void()> action) {
    if (settings::kDevelopment) {
        action();
        return true;
    }
    if (!RequireNetwork()) return false;
    const auto& [rewardAd, loading] = RunState<Requested>();
    // `loading` is read only when there is an advert, because the two are stored together and are
    // both null before the first request.
    if (!rewardAd || loading->failed) {
        LogError(fmt::format("{}未加载好视频,无法播放!", kLogTag));
        LoadAdvertisement();
        return false;
    }
    // Not failed, but not ready either: the request is kept, since replacing it would start the
    // loading over.
    if (!rewardAd->IsReady()) return false;
    rewardAd->SetInteractionListener(std::make_shared<RewardVideoInteractionListener>(std::move(action)));
    rewardAd->Show();
    return true;
}

}  // namespace quorvane::AdvertUtil
