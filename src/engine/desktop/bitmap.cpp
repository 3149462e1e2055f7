/*
 * Measures SVG text, turns it into pixels and crops them. MeasureSvg searches the root tag as
 * plain text, without an XML parser, and RasteriseSvg calls it first, so text without a size
 * throws before SDL_image sees it. Trimming is a separate step that leaves its source unchanged.
 */
#include "engine/desktop/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/desktop/sdl.h"

namespace quorvane {
namespace {

std::vector<float> Numbers(std::string_view tag, const std::string& attribute) {
    std::vector<float> numbers;
    // The leading blank keeps "width" from matching inside "stroke-width".
    const std::string opening = " " + attribute + "=\"";
    const std::size_t start = tag.find(opening);
    if (start == std::string_view::npos) return numbers;
    const char* end = tag.data() + tag.size();
    for (const char* next = tag.data() + start + opening.size(); next < end; ++next) {
        float number = 0;
        const auto [stop, error] = std::from_chars(next, end, number);
        if (error != std::errc()) break;
        numbers.push_back(number);
        // The loop then steps over one separator, so "0 0 48 80" gives four numbers. A second
        // separator in a row does not parse and ends the list.
        next = stop;
    }
    return numbers;
}

}  // namespace

Bitmap Bitmap::Trimmed() const {
    int minX = width, minY = height, maxX = -1, maxY = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[y * width + x] >> 24 == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = y;
        }
    }
    // maxX is still -1 when every pixel has zero alpha.
    if (maxX < 0) return {};
    Bitmap trimmed{left + minX, top + minY, maxX - minX + 1, maxY - minY + 1};
    for (int y = minY; y <= maxY; ++y) {
        const std::uint32_t* row = &pixels[y * width + minX];
        trimmed.pixels.insert(trimmed.pixels.end(), row, row + trimmed.width);
    }
    return trimmed;
}

// An alpha of 240 out of 255 is enough, and a bitmap without pixels counts as opaque.
bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 >= 0xF0; });
}

SvgMeasures MeasureSvg(const std::string& svg) {
    // Without a root tag, find gives npos, which substr would reject. The cap leaves an empty tag
    // instead, and so the exception below.
    std::string_view tag = std::string_view(svg).substr(std::min(svg.find("<svg"), svg.size()));
    tag = tag.substr(0, tag.find('>'));
    const std::vector<float> width = Numbers(tag, "width");
    const std::vector<float> height = Numbers(tag, "height");
    if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0)
        throw std::runtime_error("the SVG has no size");

    SvgMeasures measures{.size = {width[0], height[0]}};
    if (const std::vector<float> box = Numbers(tag, "viewBox"); box.size() == 4) {
        // A box of "-10 -20 100 200" shown at 50 by 100 puts the origin at (5, 10).
        measures.origin = Vec2{-box[0] / box[2], -box[1] / box[3]} * measures.size;
    }
    if (const std::vector<float> slice = Numbers(tag, "data-slice"); !slice.empty()) {
        // A single number serves both axes.
        measures.slice = {slice.front(), slice.back()};
    }
    return measures;
}

Bitmap RasteriseSvg(const std::string& svg, float scale) {
    // SDL_image scales by whole pixels of one side; the longer side loses the least to that.
    const Vec2 size = MeasureSvg(svg).size * scale;
    // A picture of 33 by 20 at scale 1.5 asks for a width of 50; the zero passed for the other
    // side lets SDL_image derive it from the proportions.
    const int side = std::max(1, static_cast<int>(std::lround(std::max(size.x, size.y))));
    const bool wide = size.x > size.y;
    const sdl::Owner<SDL_RWops, SDL_RWclose> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    const sdl::Surface surface(
        sdl::Check(IMG_LoadSizedSVG_RW(source.get(), wide ? side : 0, wide ? 0 : side), "cannot rasterise"));

    // The surface's own size counts here, since the derived side may differ from the computed one
    // by rounding.
    Bitmap bitmap{.width = surface->w, .height = surface->h};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    SDL_ConvertPixels(bitmap.width, bitmap.height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4);
    return bitmap;
}

}  // namespace quorvane
