/// The store and the advert network of this run.
#pragma once

#include <memory>

#include "engine/run_state.h"
#include "platform/advert_network.h"
#include "platform/store.h"

namespace quorvane {

/// Whatever is not set when the scene is assembled becomes the local stand-in.
struct Platform {
    static Platform& GetInstance() { return RunState<Platform>(); }

    std::unique_ptr<Store> store;
    std::unique_ptr<AdvertNetwork> adverts;
};

}  // namespace quorvane
