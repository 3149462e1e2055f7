/*
 * Turns a bitmap's alpha into a grid of signed distances to the shape's edge, positive outside and
 * negative inside, which can be sampled between pixels. The constructor seeds one grid for each
 * side of the edge, spreads both and merges them into signed bytes; At only reads the result.
 */
#include "engine/desktop/distance_field.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvane {
namespace {

// Tenths of a pixel must fit a signed byte, which ends at 127, so a reach above 12 pixels would
// overflow.
constexpr float kStepsPerPixel = 10;
constexpr float kReachInPixels = DistanceField::kReach;

/// Spreads the least distance over the grid in two sweeps, by king's and knight's moves.
void Spread(std::vector<float>& grid, int width) {
    constexpr float kDiagonal = std::numbers::sqrt2_v<float>;
    constexpr float kKnight = 2.236068f;
    // With `way` at -1 the offsets point to cells already passed in a forward sweep, and with 1 to
    // those passed in a backward one.
    const auto relax = [&grid, width](int i, int way) {
        const auto at = [&](int dx, int dy) { return grid[i + way * (dy * width + dx)]; };
        grid[i] =
            std::min({grid[i], std::min(at(1, 0), at(0, 1)) + 1, std::min(at(1, 1), at(-1, 1)) + kDiagonal,
                      std::min(std::min(at(2, 1), at(-2, 1)), std::min(at(1, 2), at(-1, 2))) + kKnight});
    };
    // The margin around the shape is far from it, so running over a row's end does no harm.
    const int first = 2 * width + 2;
    const int last = static_cast<int>(grid.size()) - first;
    for (int i = first; i < last; ++i) relax(i, -1);
    for (int i = last - 1; i >= first; --i) relax(i, 1);
}

}  // namespace

DistanceField::DistanceField(const Bitmap& shape)
    : width_(shape.width + 2 * kReach), height_(shape.height + 2 * kReach) {
    bounds_ = {{static_cast<float>(shape.left - kReach), static_cast<float>(shape.top - kReach)},
               {static_cast<float>(width_), static_cast<float>(height_)}};
    // A partly covered pixel lies as far from the edge as its coverage is from a half.
    std::vector<float> outside(static_cast<std::size_t>(width_) * height_, kReachInPixels);
    // An empty pixel's middle lies half a pixel beyond the edge, hence -0.5 as the seed.
    std::vector<float> inside(outside.size(), -0.5f);
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const std::uint32_t alpha = shape.pixels[y * shape.width + x] >> 24;
            const float distance = 0.5f - static_cast<float>(alpha) / 255;
            const int i = (y + kReach) * width_ + x + kReach;
            if (alpha > 0) outside[i] = distance;
            // Fully covered pixels start at the reach and get their depth from Spread.
            inside[i] = alpha < 255 ? -distance : kReachInPixels;
        }
    }
    Spread(outside, width_);
    Spread(inside, width_);
    steps_.resize(outside.size());
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        // An empty pixel beside a full one gets -0.5 + 1 = 0.5 and is stored as 5; the full one
        // gets -5, which puts the edge midway.
        steps_[i] = static_cast<std::int8_t>((outside[i] > 0 ? outside[i] : -inside[i]) * kStepsPerPixel);
    }
}

float DistanceField::At(Vec2 point) const {
    // Samples belong to pixel middles, hence the half.
    const Vec2 local = point - bounds_.min - Vec2{0.5f, 0.5f};
    const int x = static_cast<int>(local.x);
    const int y = static_cast<int>(local.y);
    // Casting turns -0.5 into 0, so the test for the low side uses `local`. The high side leaves
    // room for the right and lower neighbours.
    if (local.x < 0 || local.y < 0 || x + 1 >= width_ || y + 1 >= height_) return kReachInPixels;
    const std::int8_t* corner = &steps_[y * width_ + x];
    const auto mix = [](float a, float b, float share) { return a + (b - a) * share; };
    const float across = local.x - static_cast<float>(x);
    // A quarter of the way from 5 to -5 gives 2.5, or 0.25 pixels outside.
    return mix(mix(corner[0], corner[1], across), mix(corner[width_], corner[width_ + 1], across),
               local.y - static_cast<float>(y)) /
           kStepsPerPixel;
}

}  // namespace quorvane
