/// Lays equal cells out in rows and columns.
#pragma once

#include "engine/scene/node.h"

namespace quorvane {

struct Grid {
    int columns = 1;
    int rows = 1;
    Vec2 gap;
    Vec2 margin;

    /// The place of a cell in an area of that size, counted row by row from the upper left.
    [[nodiscard]] constexpr Place CellPlace(Vec2 area, int index) const {
        const Vec2 pitch =
            (area - margin * 2 + gap) / Vec2{static_cast<float>(columns), static_cast<float>(rows)};
        const int row = index / columns;
        const Vec2 offset =
            margin + pitch * Vec2{static_cast<float>(index % columns), static_cast<float>(row)};
        return {Anchor::kTopLeft, {offset.x, -offset.y}, pitch - gap};
    }
};

}  // namespace quorvane
