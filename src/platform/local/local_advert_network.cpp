/*
 * Plays a rewarded video as a local card and reports to the listeners from tasks. Loading makes
 * the advert ready one frame later; showing uses up that readiness, opens the card and waits for
 * its outcome. A card watched to the end reports the reward before the close, and a skipped one
 * closes without a reward.
 */
#include "platform/local/local_advert_network.h"

#include "engine/log.h"
#include "engine/tasks/task.h"
#include "platform/local/advert_card.h"

namespace quorvane {
namespace {

class LocalAd final : public RewardVideoAd, public std::enable_shared_from_this<LocalAd> {
public:
    LocalAd(Node& layer, const AdvertRequest& request) : layer_(layer), request_(request) {}

    void SetLoadListener(std::shared_ptr<LoadListener> listener) override {
        loadListener_ = std::move(listener);
    }
    // The task owns a share of the advert, which therefore outlives a release by its holder. This
    // needs the advert to be held by a shared pointer, as `CreateRewardVideoAd` does.
    void Load() override { Launch(Fetch(shared_from_this())); }
    bool IsReady() const override { return ready_; }

    void SetInteractionListener(std::shared_ptr<InteractionListener> listener) override {
        interactionListener_ = std::move(listener);
    }
    void Show() override {
        ready_ = false;
        Launch(Play(shared_from_this(), OpenAdvertCard(layer_)));
    }

    void Dispose() override {
        ready_ = false;
        // This also cancels a load under way, since `Fetch` finds no listener after its frame and
        // leaves the advert not ready. A showing goes on to its end, because `Play` does not use
        // this listener.
        loadListener_.reset();
    }

private:
    static Task<> Fetch(std::shared_ptr<LocalAd> ad) {
        co_await NextFrame();
        const std::shared_ptr<LoadListener> listener = ad->loadListener_;
        if (!listener) co_return;
        // Set before the calls, so a listener may show the advert from within them.
        ad->ready_ = true;
        listener->OnRewardVideoAdLoad(*ad);
        listener->OnRewardVideoAdCached(*ad);
    }

    static Task<> Play(std::shared_ptr<LocalAd> ad, OneShot<AdvertEnd> card) {
        // An interaction listener must be set before `Show`. This copy keeps it alive until the
        // close is reported, even if another is set meanwhile.
        const std::shared_ptr<InteractionListener> listener = ad->interactionListener_;
        co_await NextFrame();
        listener->OnAdShow();
        const AdvertEnd end = co_await card.Wait();
        if (end == AdvertEnd::Watched) {
            listener->OnVideoComplete();
            // An error in the reward must not keep the advert from closing.
            Guarded([&] { ad->VerifyReward(*listener); });
        } else {
            listener->OnSkippedVideo();
        }
        listener->OnAdClose();
    }

    void VerifyReward(InteractionListener& listener) {
        listener.OnRewardVerify(*this, true, request_.rewardCount, std::string(request_.rewardName), 0, "");
    }

    Node& layer_;
    AdvertRequest request_;
    std::shared_ptr<LoadListener> loadListener_;
    std::shared_ptr<InteractionListener> interactionListener_;
    bool ready_ = false;
};

}  // namespace

std::shared_ptr<RewardVideoAd> LocalAdvertNetwork::CreateRewardVideoAd(const AdvertRequest& request) {
    return std::make_shared<LocalAd>(layer_, request);
}

}  // namespace quorvane
