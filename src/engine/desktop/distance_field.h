/// A glyph as distances to its edge, from which any size, weight and outline can be drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/desktop/bitmap.h"

namespace quorvane {

class DistanceField {
public:
    /// The greatest distance that is told apart, in pixels of the source.
    static constexpr int kReach = 12;

    DistanceField() = default;
    /// From the alpha of a trimmed bitmap.
    explicit DistanceField(const Bitmap& shape);

    /// In the source's pixels, y downward.
    [[nodiscard]] Rect Bounds() const { return bounds_; }
    /// Negative inside the shape.
    [[nodiscard]] float At(Vec2 point) const;

private:
    Rect bounds_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::int8_t> steps_;
};

}  // namespace quorvane
