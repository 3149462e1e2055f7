/*
 * Runs a Painter on a software renderer whose pixels land in a surface in memory. Paint fills that
 * surface, and Pixel and SavePng read it back.
 */
#include "engine/desktop/offscreen.h"

#include <SDL_image.h>

#include "engine/desktop/painter.h"

namespace quorvane {

struct Offscreen::Target {
    Target(int width, int height, const AssetStore& assets, Typesetter& typesetter)
        : surface(sdl::Check(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                             "cannot make a picture")),
          renderer(sdl::Check(SDL_CreateSoftwareRenderer(surface.get()), "cannot make a renderer")),
          painter(*renderer, assets, typesetter) {}

    [[nodiscard]] Viewport View(Vec2 screen) const { return {screen, surface->w, surface->h}; }

    // The painter holds textures of the renderer, which draws into the surface. Members are
    // destroyed in reverse, so this order lets each go before what it depends on.
    sdl::Surface surface;
    sdl::Renderer renderer;
    Painter painter;
};

Offscreen::Offscreen(int width, int height, const AssetStore& assets, Typesetter& typesetter)
    : target_(std::make_unique<Target>(width, height, assets, typesetter)) {}

Offscreen::~Offscreen() = default;

void Offscreen::Paint(const DrawList& list, Vec2 screen, Pace pace) {
    target_->painter.Paint(list, target_->View(screen), pace);
}

void Offscreen::Prefetch(Sprite sprite, float scale, Vec2 screen) {
    // Paint multiplies by the same factor, so the baked sprite is found under the key that drawing
    // looks up.
    target_->painter.Prefetch(sprite, scale * target_->View(screen).Scale());
}

Color Offscreen::Pixel(int x, int y) const {
    const SDL_Surface& surface = *target_->surface;
    // The pitch is in bytes at 4 to a pixel, so with a pitch of 400 the pixel (3, 2) has index
    // 203. Both coordinates must lie within the picture.
    return Rgb(static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x]);
}

void Offscreen::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (IMG_SavePNG(target_->surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

}  // namespace quorvane
