/*
 * Measures glyphs and renders blocks of placed glyphs into bitmaps. Each font file is opened at
 * one fixed size, and each glyph is read once into a distance field, from which text of every
 * size, weight and outline is stamped. Render picks a face for each glyph, stamps its field on a
 * canvas and lets the canvas merge fill and outline. Faces, advances and fields are made on first
 * use and kept as long as the Typesetter.
 */
#include "engine/desktop/typesetter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/desktop/distance_field.h"
#include "engine/desktop/sdl.h"

namespace quorvane {
namespace {

/// The size in pixels at which glyphs are read.
constexpr float kSourceSize = 56;

// As shares of the text's size.
constexpr float kThickening = 0.03f / 2;
// Halved because the edge moves outward on both sides of a stroke, which thus gains 0.07 of the
// size.
constexpr float kHeavyThickening = 0.07f / 2;
constexpr float kHeavyChineseThickening = 0.045f / 2;
// Together with the thickening this reaches 7.84 source pixels at a source size of 56. It must
// stay below DistanceField::kReach, beyond which distances are not told apart.
constexpr float kOutlineWidth = 1.0f / 8;
constexpr float kBaseline = 0.95f;

// Rounds down for negative positions too, where a plain cast would round towards zero.
int Floor(float value) { return static_cast<int>(std::floor(value)); }

/// Chinese characters would clot at the weight that suits figures.
float Thickening(const PlacedGlyph& glyph) {
    if (!glyph.heavy) return kThickening;
    return glyph.code < 0x80 ? kHeavyThickening : kHeavyChineseThickening;
}

/// Text pixels as they build up: the fill always lies over the outline, also a neighbour's.
class TextCanvas {
public:
    // Two extra pixels make up for rounding both start and size down: from 3.7 with a size of 10.6
    // the area ends at 14.3, and 12 pixels from 3 reach 15.
    explicit TextCanvas(const Rect& area)
        : bitmap_{Floor(area.min.x), Floor(area.min.y), Floor(area.size.x) + 2, Floor(area.size.y) + 2},
          dots_(static_cast<std::size_t>(bitmap_.width) * bitmap_.height) {}

    /// `origin` is where the field's (0, 0) lies; `zoom` is pixels to one of the field's.
    void Stamp(const DistanceField& field, Vec2 origin, float zoom, const PlacedGlyph& glyph) {
        // Distances are in source pixels, so the shares of the text's size are multiplied by the
        // source size.
        const float fillEdge = Thickening(glyph) * kSourceSize;
        const float outlineEdge =
            glyph.outlined ? kThickening * kSourceSize + kOutlineWidth * kSourceSize : 0;
        // Small text has strokes thinner than a pixel, which one sample would miss.
        const int grid = zoom < 0.45f ? 2 : 1;
        const float step = 1 / static_cast<float>(grid);
        // Turns a source distance into widths of one sample, so that an edge fades over a single
        // sample. A zoom of 0.4 gives a step of 0.5 and a sharpness of 0.8.
        const float sharpness = zoom / step;
        const Vec2 low = origin + field.Bounds().min * zoom;
        const Vec2 high = origin + field.Bounds().Max() * zoom;
        for (int y = std::max(Floor(low.y), bitmap_.top);
             y < std::min(Floor(high.y) + 1, bitmap_.top + bitmap_.height); ++y) {
            for (int x = std::max(Floor(low.x), bitmap_.left);
                 x < std::min(Floor(high.x) + 1, bitmap_.left + bitmap_.width); ++x) {
                float fill = 0;
                float outline = 0;
                for (int sample = 0; sample < grid * grid; ++sample) {
                    // The low bit picks the column and the next bit the row. With a grid of 2 the
                    // samples lie at 0.25 and 0.75, with a grid of 1 in the middle.
                    const Vec2 within{static_cast<float>(sample & 1) + 0.5f,
                                      static_cast<float>(sample >> 1) + 0.5f};
                    const Vec2 point = Vec2{static_cast<float>(x), static_cast<float>(y)} + within * step;
                    const float distance = field.At((point - origin) / zoom);
                    // A sample on the edge counts half, and one half a sample width inside counts
                    // in full. The weights of all samples add up to 1.
                    fill += std::clamp(0.5f + (fillEdge - distance) * sharpness, 0.0f, 1.0f) * step * step;
                    outline +=
                        std::clamp(0.5f + (outlineEdge - distance) * sharpness, 0.0f, 1.0f) * step * step;
                }
                Dot& dot = dots_[(y - bitmap_.top) * bitmap_.width + x - bitmap_.left];
                // The stronger cover wins instead of adding up, so glyphs that overlap do not
                // thicken each other's soft edges.
                if (fill * glyph.color.a > dot.fill.a) dot.fill = glyph.color.WithAlpha(fill * glyph.color.a);
                if (glyph.outlined) dot.outline = std::max(dot.outline, outline);
            }
        }
    }

    Bitmap Finish(Color outline) {
        bitmap_.pixels.reserve(dots_.size());
        for (const Dot& dot : dots_) {
            // The outline shows just where the fill lets it through. With a fill of 0.5 over a
            // full, opaque outline, the pixel is opaque and mixes both colours equally.
            const float under = dot.outline * outline.a * (1 - dot.fill.a);
            const float alpha = dot.fill.a + under;
            const auto channel = [&](float over, float below) {
                // Dividing by the alpha gives straight colour, as SDL's blending expects, and an
                // empty pixel must not divide by zero.
                return alpha > 0 ? Byte((over * dot.fill.a + below * under) / alpha) : 0;
            };
            // Packed as ARGB, the format in which TextureCache uploads bitmaps.
            bitmap_.pixels.push_back(Byte(alpha) << 24 | channel(dot.fill.r, outline.r) << 16 |
                                     channel(dot.fill.g, outline.g) << 8 | channel(dot.fill.b, outline.b));
        }
        return bitmap_.Trimmed();
    }

private:
    struct Dot {
        Color fill = kTransparent;
        float outline = 0;
    };

    static std::uint32_t Byte(float value) {
        // The cast cuts off the fraction, so 0.5 gives 127, and the cap keeps 1 at 255.
        return static_cast<std::uint32_t>(std::min(value * 255.5f, 255.0f));
    }

    // Must be declared before the dots, whose number is computed from its width and height.
    Bitmap bitmap_;
    std::vector<Dot> dots_;
};

/// The part of the box that glyphs may ink, in pixels.
Rect InkArea(const TextBlock& block, float scale) {
    // Needs at least one glyph. The first one sets the top, while the left edge is the least of
    // all, since lines may start at different places.
    Vec2 low = block.glyphs.front().corner;
    for (const PlacedGlyph& glyph : block.glyphs) low.x = std::min(low.x, glyph.corner.x);
    // Room for outlines and overhang: a size of 40 adds 14 at each side and 10 above and below.
    const Vec2 margin = Vec2{0.35f, 0.25f} * block.size;
    return {(low - margin) * scale, (block.extent + margin * 2) * scale};
}

}  // namespace

class Typesetter::Face {
public:
    explicit Face(const std::filesystem::path& file)
        : font_(sdl::Check(TTF_OpenFont(file.c_str(), static_cast<int>(kSourceSize)),
                           "cannot open " + file.string())) {
        // Hinting would bend the outlines to the pixel grid of the source size, which is wrong at
        // other sizes.
        TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
    }

    [[nodiscard]] bool Has(char32_t code) const { return TTF_GlyphIsProvided32(font_.get(), code) != 0; }

    float Advance(char32_t code) {
        const auto [entry, isNew] = advances_.try_emplace(code);
        if (isNew) TTF_GlyphMetrics32(font_.get(), code, nullptr, nullptr, nullptr, nullptr, &entry->second);
        // A share of the text's size: 28 pixels at the source size of 56 give 0.5.
        return static_cast<float>(entry->second) / kSourceSize;
    }

    /// With (0, 0) at the pen, on the baseline.
    const DistanceField& Field(char32_t code) {
        const auto [entry, isNew] = fields_.try_emplace(code);
        if (isNew) entry->second = DistanceField(Shape(code));
        // The reference stays valid as more glyphs are added, since an unordered_map does not move
        // its elements.
        return entry->second;
    }

private:
    [[nodiscard]] Bitmap Shape(char32_t code) const {
        const sdl::Surface surface(TTF_RenderGlyph32_Blended(font_.get(), code, {255, 255, 255, 255}));
        // A glyph that cannot be rendered becomes an empty shape, which is kept like any other.
        if (!surface) return {};
        int minX = 0;
        int maxY = 0;
        TTF_GlyphMetrics32(font_.get(), code, &minX, nullptr, nullptr, &maxY, nullptr);
        // Places the surface relative to the pen. Its top is the font's ascent, or the glyph's own
        // top if higher, and is negative because y runs downward: an ascent of 50 gives -50.
        Bitmap shape{std::min(minX, 0), -std::max(TTF_FontAscent(font_.get()), maxY), surface->w, surface->h};
        for (int y = 0; y < surface->h; ++y) {
            // Rows may be padded, so each starts by the pitch, which is in bytes, and not by the
            // width.
            const std::uint32_t* row =
                static_cast<const std::uint32_t*>(surface->pixels) + y * surface->pitch / 4;
            shape.pixels.insert(shape.pixels.end(), row, row + surface->w);
        }
        return shape.Trimmed();
    }

    sdl::Owner<TTF_Font, TTF_CloseFont> font_;
    std::unordered_map<char32_t, int> advances_;
    std::unordered_map<char32_t, DistanceField> fields_;
};

Typesetter::Typesetter(const AssetStore& assets) : assets_(assets) { TTF_Init(); }

Typesetter::~Typesetter() {
    // The fonts must be closed while SDL_ttf is still running.
    faces_ = {};
    TTF_Quit();
}

Typesetter::Face& Typesetter::Open(Font font) {
    std::unique_ptr<Face>& face = faces_.at(static_cast<std::size_t>(font));
    // Throws if the file cannot be opened, and the empty place lets the next call try again.
    if (!face) face = std::make_unique<Face>(assets_.File(font));
    return *face;
}

Typesetter::Face& Typesetter::FaceFor(Font font, char32_t code) {
    // Falls back to the text font for a character that the wanted font lacks. Advance and Render
    // both choose this way, so the measured widths belong to the glyphs that are drawn.
    return Open(font == Font::Text || Open(font).Has(code) ? font : Font::Text);
}

float Typesetter::Advance(Font font, char32_t code) { return FaceFor(font, code).Advance(code); }

bool Typesetter::Has(Font font, char32_t code) { return FaceFor(font, code).Has(code); }

Bitmap Typesetter::Render(const TextBlock& block, float scale) {
    // InkArea reads the first glyph, so an empty block must end here.
    if (block.glyphs.empty()) return {};
    TextCanvas canvas(InkArea(block, scale));
    for (const PlacedGlyph& glyph : block.glyphs) {
        if (IsBlank(glyph.code)) continue;
        // From the glyph's top corner down to its baseline: 38 units at a size of 40.
        const Vec2 pen = (glyph.corner + Vec2{0, kBaseline * block.size}) * scale;
        // The baseline is set on a whole pixel so that all glyphs of a line are equally sharp at
        // the foot, while x keeps its fraction for even spacing. A size of 28 at a scale of 1
        // gives a zoom of 0.5.
        canvas.Stamp(FaceFor(block.font, glyph.code).Field(glyph.code), {pen.x, std::round(pen.y)},
                     block.size * scale / kSourceSize, glyph);
    }
    return canvas.Finish(block.outline);
}

}  // namespace quorvane
