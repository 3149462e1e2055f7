/*
 * Fills the platform's empty store and advert slots with local versions and leaves filled ones
 * alone. If no server host is set, it also registers a function that starts a local game server
 * and gives its URL.
 */
#include "platform/local/local_platform.h"

#include "engine/host.h"
#include "engine/run_state.h"
#include "foundation/constants.h"
#include "platform/local/game_server.h"
#include "platform/local/local_advert_network.h"
#include "platform/local/local_store.h"
#include "platform/platform.h"
#include "settings.h"

namespace quorvane {
namespace {

void UseLocalGameServer(const Host& host) {
    // Holds the host by reference, so the host must outlive the server that calls this.
    const auto clock = [&host] {
        return std::chrono::floor<std::chrono::milliseconds>(host.Now().time_since_epoch()).count();
    };
    // Its place is taken now, so that it stops after the tasks have dropped their connections.
    auto& server = RunState<std::optional<GameServer>>();
    // The first call starts the server; later ones find it in the run state and return the same
    // URL.
    Constants::UseLocalServer([&server, options = GameServer::Options{host.DataFolder() / "server", clock}] {
        if (!server) server.emplace(options);
        return server->Url();
    });
}

}  // namespace

void UseLocalPlatform(Node& advertLayer) {
    const Host& host = Host::Current();
    Platform& platform = Platform::GetInstance();
    if (!platform.store)
        platform.store = std::make_unique<LocalStore>(host.DataFolder() / "store" / "account.txt");
    if (!platform.adverts) platform.adverts = std::make_unique<LocalAdvertNetwork>(advertLayer);
    if (settings::kServerHost.empty()) UseLocalGameServer(host);
}

}  // namespace quorvane
