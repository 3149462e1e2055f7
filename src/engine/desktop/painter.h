/// Draws a scene's picture with an SDL renderer. All art and text is rasterised at its true size in pixels.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>

#include "engine/desktop/pace.h"
#include "engine/desktop/sprite_baker.h"
#include "engine/desktop/texture_cache.h"
#include "engine/desktop/typesetter.h"
#include "engine/scene/draw_list.h"

namespace quorvane {

/// How the logical screen lies in a picture: as large as fits, in the middle.
class Viewport {
public:
    Viewport(Vec2 screen, int width, int height);

    /// Pixels to the unit.
    [[nodiscard]] float Scale() const { return scale_; }
    [[nodiscard]] Vec2 ToPixels(Vec2 point) const;
    [[nodiscard]] SDL_Rect ToPixels(const Rect& rect) const;
    [[nodiscard]] Vec2 ToScreen(Vec2 pixel) const;

private:
    float scale_;
    Vec2 origin_;
};

class Painter {
public:
    Painter(SDL_Renderer& renderer, const AssetStore& assets, Typesetter& typesetter);

    /// Answers whether nothing was left out.
    bool Paint(const DrawList& list, const Viewport& viewport, Pace pace);
    /// Has the sprite rasterised in the background, at `scale` pixels to the unit.
    void Prefetch(Sprite sprite, float scale);

private:
    void Draw(const SpriteShape& shape, const DrawCommand& command, const Viewport& viewport);
    void Draw(const TextShape& shape, const DrawCommand& command, const Viewport& viewport);
    void Draw(const SolidShape& shape, const DrawCommand& command, const Viewport& viewport);
    void DrawAt(const CachedTexture& picture, Vec2 corner, Color tint);

    /// None for a sprite that must wait, or that cannot be read, which is logged once.
    std::optional<SvgMeasures> Measures(Sprite sprite);
    /// The cached texture, or a new one of what `make` gives; an empty one when it must wait.
    const CachedTexture& Obtain(const std::string& key, const std::function<Bitmap()>& make);
    const CachedTexture& Picture(Sprite sprite, float scale);
    void DrawSliced(Sprite sprite, const SvgMeasures& measures, float scale, const SDL_Rect& target,
                    Color tint);
    Bitmap Rasterise(Sprite sprite, float scale);
    /// The last text is kept, since a new sprite is measured and then rasterised.
    const std::string& Svg(Sprite sprite);
    /// Whether there is time for new art. If not, the picture counts as unfinished.
    bool HasTime();

    SDL_Renderer& renderer_;
    const AssetStore& assets_;
    Typesetter& typesetter_;
    TextureCache textures_;
    std::map<std::pair<std::string_view, int>, std::optional<SvgMeasures>> measures_;
    std::pair<Sprite, std::string> lastSvg_;
    std::chrono::steady_clock::duration artTimeLeft_{};
    bool finished_ = true;
    SpriteBaker baker_;
};

}  // namespace quorvane
