/// Starts the store with its age check, then the advert network, as the scene is made.
#pragma once

#include "engine/scene/node.h"

namespace quorvane {

/// Rebroadcasts each compliance verdict as `EventDefine::ComplianceCallback`.
class StoreInitController final : public Component {
public:
    explicit StoreInitController(Node& node);
};

}  // namespace quorvane
