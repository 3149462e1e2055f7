/// Draws a scene's picture with an SDL renderer. All art and text is rasterised at its true size in pixels.
#pragma once

#include <map>
#include <optional>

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

    void Paint(const DrawList& list, const Viewport& viewport);
    /// Has the sprite rasterised in the background, at `scale` pixels to the unit.
    void Prefetch(Sprite sprite, float scale);

private:
    void Draw(const SpriteShape& shape, const DrawCommand& command, const Viewport& viewport);
    void Draw(const TextShape& shape, const DrawCommand& command, const Viewport& viewport);
    void Draw(const SolidShape& shape, const DrawCommand& command, const Viewport& viewport);
    void DrawAt(const CachedTexture& picture, Vec2 corner, Color tint);

    /// None for a sprite that cannot be read, which is logged once.
    const std::optional<SvgMeasures>& Measures(Sprite sprite);
    const CachedTexture& Picture(Sprite sprite, float scale);
    void DrawSliced(Sprite sprite, const SvgMeasures& measures, float scale, const SDL_Rect& target,
                    Color tint);
    Bitmap Rasterise(Sprite sprite, float scale);

    SDL_Renderer& renderer_;
    const AssetStore& assets_;
    Typesetter& typesetter_;
    TextureCache textures_;
    std::map<std::pair<std::string_view, int>, std::optional<SvgMeasures>> measures_;
    SpriteBaker baker_;
};

}  // namespace quorvane
