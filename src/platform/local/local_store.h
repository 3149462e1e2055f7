/// Stands in for a game store: one account for each data folder, which always passes the age check.
#pragma once

#include <filesystem>

#include "platform/store.h"

namespace quorvane {

class LocalStore final : public Store {
public:
    /// `accountFile` keeps the union ID, which the first sign-in makes.
    explicit LocalStore(std::filesystem::path accountFile) : accountFile_(std::move(accountFile)) {}

    void Init(const StoreOptions&, const ComplianceOption&) override {}
    void RegisterComplianceCallback(ComplianceCallback callback) override {
        onVerdict_ = std::move(callback);
    }

    Task<std::optional<StoreAccount>> GetCurrentAccount() override;
    Task<StoreAccount> SignIn(std::vector<std::string> scopes) override;
    void SignOut() override { signedIn_.reset(); }

    void StartCompliance(const std::string& unionId) override;

private:
    std::filesystem::path accountFile_;
    std::optional<StoreAccount> signedIn_;
    ComplianceCallback onVerdict_;
};

}  // namespace quorvane
