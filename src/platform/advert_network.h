/// What the game needs of an advert network: rewarded videos, and the listeners that hear about them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

/// Holds secrets: never log it.
struct AdvertConfig {
    int mediaId;
    std::string_view mediaName;
    std::string_view mediaKey;
    std::string_view mediaVersion;
    std::string_view channel;
    std::string_view clientId;
    bool debugLog;
    bool shake;
};

struct AdvertRequest {
    int spaceId;
    std::string_view extraData;
    std::string_view rewardName;
    int rewardCount;
    std::string_view userId;
};

/// Tells the network what it may learn about the device and the player.
class PrivacyController {
public:
    struct Location {
        double latitude;
        double longitude;
    };

    virtual ~PrivacyController() = default;

    virtual bool CanUseLocation() const = 0;
    virtual std::optional<Location> GetAdLocation() const = 0;
    virtual bool CanUsePhoneState() const = 0;
    virtual std::string GetDevImei() const = 0;
    virtual bool CanUseWifiState() const = 0;
    virtual bool CanUseWriteExternal() const = 0;
    virtual std::optional<std::string> GetDevOaid() const = 0;
    /// Whether it may list the installed apps.
    virtual bool Alist() const = 0;
    virtual bool CanUseAndroidId() const = 0;
    /// A description of the player, to choose adverts by.
    virtual std::optional<std::string> ProvideCustomer() const = 0;
};

/// One rewarded video. Its listeners are called on the main thread, never from within its own functions,
/// and both the advert and the listener stay alive for the length of such a call.
class RewardVideoAd {
public:
    class LoadListener {
    public:
        virtual ~LoadListener() = default;

        virtual void OnRewardVideoAdCached(RewardVideoAd& ad) = 0;
        virtual void OnRewardVideoAdLoad(RewardVideoAd& ad) = 0;
        virtual void OnError(int code, const std::string& message) = 0;
    };

    /// Every showing ends with `OnAdClose`. The reward may be reported before or after it.
    class InteractionListener {
    public:
        virtual ~InteractionListener() = default;

        virtual void OnAdShow() = 0;
        virtual void OnAdClose() = 0;
        virtual void OnVideoComplete() = 0;
        virtual void OnVideoError() = 0;
        virtual void OnRewardVerify(RewardVideoAd& ad, bool rewardVerify, int rewardAmount,
                                    const std::string& rewardName, int code, const std::string& msg) = 0;
        virtual void OnSkippedVideo() = 0;
        virtual void OnAdClick() = 0;
        virtual void OnAdValidShow() = 0;
    };

    virtual ~RewardVideoAd() = default;

    virtual void SetLoadListener(std::shared_ptr<LoadListener> listener) = 0;
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;

    virtual void SetInteractionListener(std::shared_ptr<InteractionListener> listener) = 0;
    virtual void Show() = 0;

    /// Releases the video. A reward that is still owed is reported all the same.
    virtual void Dispose() = 0;
};

class AdvertNetwork {
public:
    virtual ~AdvertNetwork() = default;

    virtual void Init(const AdvertConfig& config, std::unique_ptr<PrivacyController> privacy) = 0;
    virtual bool IsInitialised() const = 0;
    virtual std::shared_ptr<RewardVideoAd> CreateRewardVideoAd(const AdvertRequest& request) = 0;
};

}  // namespace quorvane
