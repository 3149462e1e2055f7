/// Places that span a panel from side to side.
#pragma once

#include "look/widgets.h"

namespace quorvane {

/// Between a panel's margins, that far below its top.
constexpr Place PanelBand(float top, float height, float margin = Panel::kMargin) {
    return {Anchor::kTop, {0, -top}, {-2 * margin, height}, {1, 0}};
}

/// From there down to the panel's lower margin, less `roomBelow`.
constexpr Place PanelRest(float top, float margin = Panel::kMargin, float roomBelow = 0) {
    return {Anchor::kTop, {0, -top}, {-2 * margin, -top - margin - roomBelow}, {1, 1}};
}

}  // namespace quorvane
