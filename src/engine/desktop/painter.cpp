/*
 * Turns a list of draw commands into SDL calls, with a texture cache between the art and the
 * screen. Paint first takes in what the background baker has finished, then draws the commands in
 * order, each within its own clip, and trims the cache last. Art that is not cached is made on the
 * spot while the picture's time budget lasts; after that it is left out and Paint answers false.
 * References to cached textures hold until the trim.
 */
#include "engine/desktop/painter.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/log.h"

namespace quorvane {
namespace {

/// The textures' bound at one pixel to the unit; it grows with the number of pixels.
constexpr float kTextureBytes = 40 << 20;
// Checked before a piece of art is begun, so the last one may overrun it.
constexpr std::chrono::milliseconds kArtBudget{20};
constexpr Color kBorder = Rgb(0x2E1B1A);

int Round(float value) { return static_cast<int>(std::lround(value)); }
Vec2 ToVec(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }
// Out of range channels are clamped first, since the cast would wrap them; 0.5 gives 128.
Uint8 Byte(float channel) { return static_cast<Uint8>(Round(std::clamp(channel, 0.0f, 1.0f) * 255)); }

// The scale counts in steps of 1/1024, so 1.5 becomes 1536 and scales that differ by mere float
// noise share a texture.
std::string SpriteKey(Sprite sprite, float scale) {
    return fmt::format("{}:{}@{}", sprite.key, sprite.frame, Round(scale * 1024));
}

/// Equal texts share a texture, whichever labels show them.
std::string TextKey(const TextBlock& block, float scale) {
    // The raw bytes of what shapes the pixels make up the key. The command's tint is left out
    // because it is applied at drawing.
    std::string key;
    const auto append = [&key](const auto&... values) {
        (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    append(scale, block.size, block.font, block.outline);
    for (const PlacedGlyph& glyph : block.glyphs)
        append(glyph.code, glyph.corner, glyph.color, glyph.heavy, glyph.outlined);
    return key;
}

// The texture is shared through the cache and keeps its last settings, so they are set anew before
// it is copied. Blending is skipped where nothing could show through.
void SetTint(const CachedTexture& picture, Color tint) {
    SDL_Texture* texture = picture.texture.get();
    SDL_SetTextureColorMod(texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(texture, Byte(tint.a));
    SDL_SetTextureBlendMode(texture,
                            picture.opaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void SetDrawColor(SDL_Renderer& renderer, Color color) {
    SDL_SetRenderDrawColor(&renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
}

/// The four cuts that part a length into margin, middle and margin.
std::array<int, 4> Cuts(int start, int length, int margin) {
    // Cuts(10, 100, 20) gives 10, 30, 90, 110. A margin over half the length is cut to half, which
    // leaves the middle empty instead of letting the margins overlap.
    margin = std::min(margin, length / 2);
    return {start, start + margin, start + length - margin, start + length};
}

}  // namespace

Viewport::Viewport(Vec2 screen, int width, int height) {
    const Vec2 picture = ToVec(width, height);
    // The difference of the ratios times the screen's height is the mismatch in pixels. A screen
    // of 1000 by 563 in 1920 by 1080 has 1.92 and about 1.918, which is 0.96 pixels, so the
    // width's ratio is used and no border appears.
    const Vec2 ratio = picture / screen;
    // A screen rounded to whole units may miss the picture by a pixel, which is not worth a border.
    scale_ = std::abs(ratio.x - ratio.y) * screen.y < 2 ? ratio.x : std::min(ratio.x, ratio.y);
    const Vec2 border = (picture - screen * scale_) / 2;
    // The pixel of the screen's (0, 0), its bottom left corner, as units count upward and pixels
    // downward. A screen of 1600 by 900 in 1600 by 1200 has borders of 150, so the origin is (0,
    // 1050).
    origin_ = {std::round(border.x), picture.y - std::round(border.y)};
}

Vec2 Viewport::ToPixels(Vec2 point) const { return origin_ + point * Vec2{scale_, -scale_}; }

SDL_Rect Viewport::ToPixels(const Rect& rect) const {
    // The size is rounded by itself, so that a moving picture keeps its raster.
    const Vec2 corner = ToPixels(rect.At({0, 1}));
    return {Round(corner.x), Round(corner.y), Round(rect.size.x * scale_), Round(rect.size.y * scale_)};
}

Vec2 Viewport::ToScreen(Vec2 pixel) const { return (pixel - origin_) / Vec2{scale_, -scale_}; }

Painter::Painter(SDL_Renderer& renderer, const AssetStore& assets, Typesetter& typesetter)
    : renderer_(renderer), assets_(assets), typesetter_(typesetter), textures_(renderer), baker_(assets) {
    // SDL's default for fills is to overwrite, which would lose the alpha of translucent solids.
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

bool Painter::Paint(const DrawList& list, const Viewport& viewport, Pace pace) {
    using Clock = std::chrono::steady_clock;
    // Without a limit the budget is so large that subtracting the time spent cannot use it up.
    artTimeLeft_ = pace == Pace::Smooth ? kArtBudget : Clock::duration::max();
    finished_ = true;
    // Stored before drawing starts, so that sprites baked since the last picture need none of this
    // one's budget.
    for (const BakedSprite& baked : baker_.Collect()) {
        measures_.try_emplace({baked.sprite.key, baked.sprite.frame}, baked.measures);
        textures_.Store(SpriteKey(baked.sprite, baked.scale), baked.bitmap);
    }
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SetDrawColor(renderer_, kBorder);
    SDL_RenderClear(&renderer_);
    for (const DrawCommand& command : list) {
        const SDL_Rect clip = viewport.ToPixels(command.clip);
        SDL_RenderSetClipRect(&renderer_, &clip);
        std::visit([&](const auto& shape) { Draw(shape, command, viewport); }, command.shape);
    }
    // Carries out queued copies before Trim may destroy their textures, and before an Offscreen
    // reads its surface.
    SDL_RenderFlush(&renderer_);
    // The bound grows with the area of a unit: a scale of 2 allows 160 MiB, while scales below 1
    // keep the full 40.
    textures_.Trim(
        static_cast<std::size_t>(kTextureBytes * std::max(1.0f, viewport.Scale() * viewport.Scale())));
    return finished_;
}

void Painter::Prefetch(Sprite sprite, float scale) {
    // Find also counts as a use, which keeps a texture that is already there from being trimmed
    // with this frame.
    if (sprite && textures_.Find(SpriteKey(sprite, scale)) == nullptr) baker_.Order(sprite, scale);
}

void Painter::Draw(const SolidShape& /*shape*/, const DrawCommand& command, const Viewport& viewport) {
    const SDL_Rect target = viewport.ToPixels(command.rect);
    SetDrawColor(renderer_, command.tint);
    SDL_RenderFillRect(&renderer_, &target);
}

void Painter::Draw(const TextShape& shape, const DrawCommand& command, const Viewport& viewport) {
    const float scale = shape.scale * viewport.Scale();
    const CachedTexture& picture =
        Obtain(TextKey(*shape.block, scale), [&] { return typesetter_.Render(*shape.block, scale); });
    // Text is placed by its top left corner alone; the size of the command's rectangle does not
    // stretch it.
    DrawAt(picture, viewport.ToPixels(command.rect.At({0, 1})), command.tint);
}

void Painter::Draw(const SpriteShape& shape, const DrawCommand& command, const Viewport& viewport) {
    const std::optional<SvgMeasures> measures = Measures(shape.sprite);
    if (!measures) return;
    const float ownScale = shape.scale * viewport.Scale();
    if (shape.fit == ImageFit::Natural) {
        // Puts the sprite's origin on the pivot: with the pivot at pixel (200, 100), an origin of
        // (10, 20) and a scale of 2, the corner is (180, 60).
        const Vec2 corner = viewport.ToPixels(shape.pivot) - measures->origin * ownScale;
        return DrawAt(Picture(shape.sprite, ownScale), corner, command.tint);
    }

    const SDL_Rect target = viewport.ToPixels(command.rect);
    if (SDL_RectEmpty(&target) == SDL_TRUE) return;
    if (measures->slice != Vec2{}) return DrawSliced(shape.sprite, *measures, ownScale, target, command.tint);

    const Vec2 room = ToVec(target.w, target.h);
    const Vec2 ratio = room / measures->size;
    // For a size of 50 by 50 in a room of 200 by 100 the ratios are 4 and 2. Contain takes 2, so
    // that all fits; Cover and Stretch take 4, so that the room is filled.
    const float scale =
        shape.fit == ImageFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    const Vec2 drawn = measures->size * scale;
    const CachedTexture& picture = Picture(shape.sprite, scale);
    if (shape.fit == ImageFit::Stretch && picture.texture) {
        // Stretch rasterises at the larger ratio and then shrinks one axis, so it does not blur by
        // enlarging. In the example above, 200 by 200 is squeezed by (1, 0.5). The trimmed area's
        // offset shrinks along with its size.
        const Vec2 squeeze = room / drawn;
        const Vec2 offset = ToVec(picture.area.x, picture.area.y) * squeeze;
        const Vec2 size = ToVec(picture.area.w, picture.area.h) * squeeze;
        const SDL_Rect squeezed{target.x + Round(offset.x), target.y + Round(offset.y), Round(size.x),
                                Round(size.y)};
        SetTint(picture, command.tint);
        SDL_SetTextureScaleMode(picture.texture.get(), SDL_ScaleModeLinear);
        SDL_RenderCopy(&renderer_, picture.texture.get(), nullptr, &squeezed);
        return;
    }
    if (shape.fit == ImageFit::Cover) {
        // Cuts off what hangs over the rectangle. The narrower clip needs no undoing, as the next
        // command sets its own.
        const SDL_Rect crop = viewport.ToPixels(command.clip.Intersection(command.rect));
        SDL_RenderSetClipRect(&renderer_, &crop);
    }
    // Centres the picture. For Cover the difference may be negative, which moves the corner
    // outside the rectangle.
    DrawAt(picture, ToVec(target.x, target.y) + (room - drawn) / 2, command.tint);
}

void Painter::DrawAt(const CachedTexture& picture, Vec2 corner, Color tint) {
    if (!picture.texture) return;
    // The area holds the offset that trimming removed, so the corner is that of the untrimmed
    // picture.
    SDL_Rect target = picture.area;
    target.x += Round(corner.x);
    target.y += Round(corner.y);
    SetTint(picture, tint);
    SDL_RenderCopy(&renderer_, picture.texture.get(), nullptr, &target);
}

void Painter::DrawSliced(Sprite sprite, const SvgMeasures& measures, float scale, const SDL_Rect& target,
                         Color tint) {
    // Without margins above and below, the picture keeps its shape in height and only its middle widens.
    const auto height = static_cast<float>(target.h);
    // Both margins must fit in the height: with a height of 30 and margins of 10 units, the scale
    // is at most 1.5.
    scale =
        measures.slice.y > 0 ? std::min(scale, height / (2 * measures.slice.y)) : height / measures.size.y;
    const CachedTexture& picture = Obtain(SpriteKey(sprite, scale), [&] { return Rasterise(sprite, scale); });
    if (!picture.texture) return;

    SetTint(picture, tint);
    // Leaves at least one pixel between the margins to stretch: a width of 21 allows margins of
    // 10.
    const int marginX = std::min(Round(measures.slice.x * scale), (picture.area.w - 1) / 2);
    const int marginY = std::min(Round(measures.slice.y * scale), (picture.area.h - 1) / 2);
    const std::array toX = Cuts(target.x, target.w, marginX);
    const std::array toY = Cuts(target.y, target.h, marginY);
    const std::array fromX = Cuts(0, picture.area.w, marginX);
    const std::array fromY = Cuts(0, picture.area.h, marginY);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const SDL_Rect from{fromX[column], fromY[row], fromX[column + 1] - fromX[column],
                                fromY[row + 1] - fromY[row]};
            const SDL_Rect to{toX[column], toY[row], toX[column + 1] - toX[column], toY[row + 1] - toY[row]};
            if (to.w > 0 && to.h > 0) SDL_RenderCopy(&renderer_, picture.texture.get(), &from, &to);
        }
    }
}

std::optional<SvgMeasures> Painter::Measures(Sprite sprite) {
    // A known sprite, even one that failed, is answered without asking for time, so it does not
    // mark the picture as unfinished.
    if (!measures_.contains({sprite.key, sprite.frame}) && !HasTime()) return std::nullopt;
    // The new entry starts empty and stays so if reading throws, which is why the error is not met
    // again here.
    const auto [entry, isNew] = measures_.try_emplace({sprite.key, sprite.frame});
    if (!isNew) return entry->second;
    try {
        entry->second = MeasureSvg(Svg(sprite));
    } catch (const std::exception& error) {
        LogError(fmt::format("cannot read the picture {}: {}", sprite.key, error.what()));
    }
    return entry->second;
}

const std::string& Painter::Svg(Sprite sprite) {
    // The reference that is returned holds until another sprite is asked for.
    if (lastSvg_.first != sprite) lastSvg_ = {sprite, assets_.Svg(sprite)};
    return lastSvg_.second;
}

bool Painter::HasTime() {
    // Within one picture the time left does not grow, so once this turns false it stays false
    // until the next Paint.
    if (artTimeLeft_.count() <= 0) finished_ = false;
    return finished_;
}

const CachedTexture& Painter::Obtain(const std::string& key, const std::function<Bitmap()>& make) {
    static const CachedTexture kNothing;
    if (const CachedTexture* known = textures_.Find(key)) return *known;
    if (!HasTime()) return kNothing;
    const auto start = std::chrono::steady_clock::now();
    // Whatever is made is cached, even an empty bitmap, so art that failed is not tried again
    // while its entry lasts.
    const CachedTexture& made = textures_.Store(key, make());
    artTimeLeft_ -= std::chrono::steady_clock::now() - start;
    return made;
}

const CachedTexture& Painter::Picture(Sprite sprite, float scale) {
    return Obtain(SpriteKey(sprite, scale), [&] { return Rasterise(sprite, scale).Trimmed(); });
}

Bitmap Painter::Rasterise(Sprite sprite, float scale) {
    try {
        return RasteriseSvg(Svg(sprite), scale);
    } catch (const std::exception& error) {
        LogError(fmt::format("cannot draw the picture {}: {}", sprite.key, error.what()));
        // An empty bitmap becomes an entry without a texture, which the drawing methods skip.
        return {};
    }
}

}  // namespace quorvane
