/// Stands in for an advert network: its one advert is a card that pays after three seconds.
#pragma once

#include "platform/advert_network.h"

namespace quorvane {

class Node;

class LocalAdvertNetwork final : public AdvertNetwork {
public:
    /// Adverts open as children of `layer`.
    explicit LocalAdvertNetwork(Node& layer) : layer_(layer) {}

    void Init(const AdvertConfig&, std::unique_ptr<PrivacyController>) override { initialised_ = true; }
    bool IsInitialised() const override { return initialised_; }
    std::shared_ptr<RewardVideoAd> CreateRewardVideoAd(const AdvertRequest& request) override;

private:
    Node& layer_;
    bool initialised_ = false;
};

}  // namespace quorvane
