/// One page of the map: what each of its cells holds, and where each lies on the winding road.
#pragma once

#include "engine/geometry.h"
#include "foundation/enums.h"
#include "gamedata/journey_data_holder.h"

namespace quorvane::JourneyMapService {

inline constexpr int kGridCount = JourneyDataHolder::kGridCount;
inline constexpr int kLastGrid = kGridCount - 1;
inline constexpr int kColumns = 5;
inline constexpr int kRows = 7;

/// Gives the journey new cells for its current page.
void RandomGridEvent();

MapGridType GetMapGridType(int index);

/// A cell's column and row, from the lower left. The road crosses the page, climbs two rows and turns back.
constexpr Cell GridPlace(int index) {
    constexpr int kLap = kColumns + 1;
    const int lap = index / kLap;
    const int along = std::min(index % kLap, kColumns - 1);
    return {lap % 2 == 0 ? along : kColumns - 1 - along, 2 * lap + (index % kLap == kColumns ? 1 : 0)};
}

}  // namespace quorvane::JourneyMapService
