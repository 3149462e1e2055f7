#include "platform/local/local_store.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/files.h"
#include "engine/host.h"

namespace quorvane {
namespace {

/// A file that cannot be read is an error: a new ID would cut the player off from their records.
std::string LoadOrMakeUnionId(const std::filesystem::path& file) {
    std::string unionId;
    if (std::filesystem::exists(file)) std::istringstream(ReadFile(file)) >> unionId;
    if (unionId.empty()) {
        unionId = fmt::format("{:016x}", Host::Current().NextSeed());
        WriteFile(file, unionId + '\n');
    }
    return unionId;
}

Task<> PassLater(Store::ComplianceCallback onVerdict) {
    co_await NextFrame();
    onVerdict(kCompliancePassed, "");
}

}  // namespace

Task<std::optional<StoreAccount>> LocalStore::GetCurrentAccount() { co_return signedIn_; }

Task<StoreAccount> LocalStore::SignIn(std::vector<std::string> /*scopes*/) {
    signedIn_ = StoreAccount{LoadOrMakeUnionId(accountFile_)};
    co_return *signedIn_;
}

void LocalStore::StartCompliance(const std::string& /*unionId*/) { Launch(PassLater(onVerdict_)); }

}  // namespace quorvane
