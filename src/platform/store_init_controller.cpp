/*
 * Building the component starts the store first and the advert network second. Verdicts come later
 * through the registered callback, which passes them on to the event center. `Platform::store`
 * must be set before this component is made, as it is dereferenced at once.
 */
#include "platform/store_init_controller.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/host.h"
#include "engine/log.h"
#include "foundation/event_center.h"
#include "platform/advert_util.h"
#include "platform/platform.h"
#include "settings.h"

namespace quorvane {
namespace {

constexpr StoreOptions kStoreOptions{
    .clientId = settings::kStoreClientId,
    .clientToken = settings::kStoreClientToken,
    .enableLog = false,
    .region = StoreRegion::MainlandChina,
    .preferredLanguage = StoreLanguage::SimplifiedChinese,
};
constexpr ComplianceOption kComplianceOption{.showSwitchAccount = false, .useAgeRange = false};

void InitStoreSDK() {
    Store& store = *Platform::GetInstance().store;
    store.Init(kStoreOptions, kComplianceOption);
    // The callback captures nothing, so it does not depend on this component's lifetime. Listeners
    // get the code alone, without the message.
    store.RegisterComplianceCallback([](int code, const std::string& /*message*/) {
        EventCenter::Broadcast(EventDefine::ComplianceCallback, code);
    });
}

/// The game can do without adverts, so an error here does not stop its start.
void InitAdvertNetwork() {
    try {
        AdvertUtil::Init();
        const auto start = Host::Current().Now();
        AdvertUtil::LoadAdvertisement();
        // Rounded down to whole milliseconds, so 12.9 ms is logged as 12.
        const auto elapsed = std::chrono::floor<std::chrono::milliseconds>(Host::Current().Now() - start);
        Log(fmt::format("LoadAdvertisement 耗时{}", elapsed.count()));
    } catch (const std::exception& error) {
        LogError(error.what());
    }
}

}  // namespace

StoreInitController::StoreInitController(Node& node) : Component(node) {
    InitStoreSDK();
    InitAdvertNetwork();
}

}  // namespace quorvane
