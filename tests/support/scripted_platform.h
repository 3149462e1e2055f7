/// A store and an advert network that answer only as a test tells them to.
#pragma once

#include <exception>
#include <vector>

#include "platform/platform.h"

namespace quorvane {

/// Signs in on the next frame; the verdict comes when the test calls `GiveVerdict`.
class ScriptedStore final : public Store {
public:
    /// Becomes the run's store. Call it before the scene is assembled.
    static ScriptedStore& Install();

    void GiveVerdict(int code) const { onVerdict_(code, "from the store"); }

    void Init(const StoreOptions&, const ComplianceOption&) override {}
    void RegisterComplianceCallback(ComplianceCallback callback) override {
        onVerdict_ = std::move(callback);
    }
    Task<std::optional<StoreAccount>> GetCurrentAccount() override;
    Task<StoreAccount> SignIn(std::vector<std::string> scopes) override;
    void SignOut() override { signedIn.reset(); }
    void StartCompliance(const std::string& checkedId) override { complianceChecks.push_back(checkedId); }

    /// What a sign-in answers, unless `signInError` is set: `std::make_exception_ptr(SignInCancelled())`.
    std::string unionId = "player";
    std::exception_ptr signInError;

    std::optional<StoreAccount> signedIn;
    std::vector<std::vector<std::string>> signIns;  ///< The scopes of each.
    std::vector<std::string> complianceChecks;      ///< The union ID of each.

private:
    ComplianceCallback onVerdict_;
};

/// Reports a reward and a closing whenever the test says: unverified, late or twice.
class ScriptedAd final : public RewardVideoAd {
public:
    explicit ScriptedAd(bool loadsAtOnce) : loadsAtOnce_(loadsAtOnce) {}

    void FinishLoading();
    void FailLoading(int code, const std::string& message);
    void Reward(bool verified = true);
    void Close();
    /// The ordinary showing: a verified reward, then the closing.
    void WatchToEnd();

    void SetLoadListener(std::shared_ptr<LoadListener> listener) override {
        loadListener_ = std::move(listener);
    }
    void Load() override { ready_ = loadsAtOnce_; }
    bool IsReady() const override { return ready_ && !shown && !disposed; }
    void SetInteractionListener(std::shared_ptr<InteractionListener> listener) override {
        interactionListener_ = std::move(listener);
    }
    void Show() override { shown = true; }
    void Dispose() override { disposed = true; }

    bool shown = false;
    bool disposed = false;

private:
    InteractionListener& Audience() const;

    bool loadsAtOnce_;
    bool ready_ = false;
    std::shared_ptr<LoadListener> loadListener_;
    std::shared_ptr<InteractionListener> interactionListener_;
};

class ScriptedAdverts final : public AdvertNetwork {
public:
    /// Becomes the run's advert network. Call it before the scene is assembled.
    static ScriptedAdverts& Install();

    /// The advert requested last. It stays valid for the run, so keep it to give a late reward.
    ScriptedAd& Latest() const { return *requested.at(requested.size() - 1); }

    void Init(const AdvertConfig& config, std::unique_ptr<PrivacyController> privacy) override;
    bool IsInitialised() const override { return initialised_; }
    std::shared_ptr<RewardVideoAd> CreateRewardVideoAd(const AdvertRequest& request) override;

    /// When false, `Init` throws.
    bool available = true;
    /// When false, a new advert waits for `FinishLoading` or `FailLoading`.
    bool loadsAtOnce = true;
    std::vector<std::shared_ptr<ScriptedAd>> requested;

private:
    bool initialised_ = false;
};

}  // namespace quorvane
