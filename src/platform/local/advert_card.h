/// The local advert: a modal card that counts down three seconds and can be skipped.
#pragma once

#include "engine/tasks/task.h"

namespace quorvane {

class Node;

enum class AdvertEnd { Watched, Skipped };

/// Opens a card in `layer`. It removes itself, and then answers how it ended.
OneShot<AdvertEnd> OpenAdvertCard(Node& layer);

}  // namespace quorvane
