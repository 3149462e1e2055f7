/// The store and the advert network of this run.
#pragma once

#include <memory>

#include "platform/advert_network.h"
#include "platform/store.h"

namespace quorvane {

/// Whatever is not set when the scene is assembled becomes the local stand-in.
struct Platform {
    static Platform& GetInstance();

    std::unique_ptr<Store> store;
    std::unique_ptr<AdvertNetwork> adverts;
};

}  // namespace quorvane
