/*
 * Stands in for the store and the advert network by replacing the services held by `Platform`.
 * Calls from the game are recorded or change a few fields, and the test triggers the callbacks
 * through the listeners that the game registered.
 */
#include "support/scripted_platform.h"

namespace quorvane {
namespace {

template <class Scripted, class Service>
Scripted& PutInto(std::unique_ptr<Service>& slot) {
    // The slot owns the new service, so the reference given back lasts until the slot is filled
    // again.
    slot = std::make_unique<Scripted>();
    return static_cast<Scripted&>(*slot);
}

}  // namespace

ScriptedStore& ScriptedStore::Install() { return PutInto<ScriptedStore>(Platform::GetInstance().store); }

Task<std::optional<StoreAccount>> ScriptedStore::GetCurrentAccount() { co_return signedIn; }

Task<StoreAccount> ScriptedStore::SignIn(std::vector<std::string> scopes) {
    signIns.push_back(scopes);
    // The error and the union ID are read after this frame, so a test can still change them while
    // the sign-in waits.
    co_await NextFrame();
    if (signInError) std::rethrow_exception(signInError);
    signedIn = StoreAccount{unionId};
    co_return *signedIn;
}

void ScriptedAd::FinishLoading() {
    // Set before the callback, so a listener that asks `IsReady` at once gets the new state.
    ready_ = true;
    loadListener_->OnRewardVideoAdLoad(*this);
}

void ScriptedAd::FailLoading(int code, const std::string& message) {
    ready_ = false;
    loadListener_->OnError(code, message);
}

void ScriptedAd::Reward(bool verified) { Audience().OnRewardVerify(*this, verified, 1, "", 0, ""); }

void ScriptedAd::Close() { Audience().OnAdClose(); }

void ScriptedAd::WatchToEnd() {
    Reward();
    Close();
}

RewardVideoAd::InteractionListener& ScriptedAd::Audience() const {
    // Catches a test that rewards or closes an advert which the game has not shown.
    if (!shown) throw std::logic_error("this advert was never shown");
    return *interactionListener_;
}

ScriptedAdverts& ScriptedAdverts::Install() {
    return PutInto<ScriptedAdverts>(Platform::GetInstance().adverts);
}

void ScriptedAdverts::Init(const AdvertConfig& /*config*/, std::unique_ptr<PrivacyController> /*privacy*/) {
    if (!available) throw std::runtime_error("the advert network is down");
    initialised_ = true;
}

std::shared_ptr<RewardVideoAd> ScriptedAdverts::CreateRewardVideoAd(const AdvertRequest& /*request*/) {
    // The list shares ownership, so the advert outlives the game's own pointer and can still
    // report late.
    return requested.emplace_back(std::make_shared<ScriptedAd>(loadsAtOnce));
}

}  // namespace quorvane
