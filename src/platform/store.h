/// What the game needs of a game store: the player's account and the age-compliance check.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/task.h"

namespace quorvane {

enum class StoreRegion { MainlandChina, Overseas };
enum class StoreLanguage { SimplifiedChinese, English };

/// Holds secrets: never log it.
struct StoreOptions {
    std::string_view clientId;
    std::string_view clientToken;
    bool enableLog;
    StoreRegion region;
    StoreLanguage preferredLanguage;
};

struct ComplianceOption {
    bool showSwitchAccount;
    bool useAgeRange;
};

/// The verdict that lets an account play.
inline constexpr int kCompliancePassed = 500;

struct StoreAccount {
    std::string unionId;
};

/// The player backed out of signing in.
class SignInCancelled : public std::runtime_error {
public:
    SignInCancelled() : std::runtime_error("sign-in cancelled") {}
};

/// Every answer and callback arrives on the main thread.
class Store {
public:
    using ComplianceCallback = std::function<void(int code, const std::string& message)>;

    virtual ~Store() = default;

    virtual void Init(const StoreOptions& options, const ComplianceOption& compliance) = 0;
    virtual void RegisterComplianceCallback(ComplianceCallback callback) = 0;

    /// The account that is signed in on this device, if any.
    virtual Task<std::optional<StoreAccount>> GetCurrentAccount() = 0;
    /// Throws `SignInCancelled`, or another `std::exception` when it fails.
    virtual Task<StoreAccount> SignIn(std::vector<std::string> scopes) = 0;
    virtual void SignOut() = 0;

    /// Starts the age check; its verdict reaches the compliance callback on a later frame.
    virtual void StartCompliance(const std::string& unionId) = 0;
};

}  // namespace quorvane
