/// Pixels in memory, and the rasterising of SVG into them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace quorvane {

/// Rows from the top; each pixel is 0xAARRGGBB with straight alpha.
struct Bitmap {
    int left = 0;  ///< Where these pixels lie in the untrimmed picture.
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    /// Without its transparent border.
    [[nodiscard]] Bitmap Trimmed() const;
    [[nodiscard]] bool IsOpaque() const;
};

/// What an SVG's root tag says.
struct SvgMeasures {
    Vec2 size;
    Vec2 origin;  ///< The view box's (0, 0), from the upper left corner, y downward.
    Vec2 slice;
};

/// Throws when the text has no size.
SvgMeasures MeasureSvg(const std::string& svg);
/// At `scale` pixels to the unit, untrimmed. Throws when it cannot be read. Safe on any thread.
Bitmap RasteriseSvg(const std::string& svg, float scale);

}  // namespace quorvane
