/// Textures by key, within a bound on their memory: those unused for longest go first.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/desktop/bitmap.h"
#include "engine/desktop/sdl.h"

namespace quorvane {

struct CachedTexture {
    sdl::Texture texture;  ///< None for an empty picture.
    SDL_Rect area{};       ///< Where it lies in the untrimmed picture.
    bool opaque = false;
    std::uint64_t lastUse = 0;
};

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

    const CachedTexture* Find(const std::string& key);
    const CachedTexture& Store(const std::string& key, const Bitmap& bitmap);
    /// Ends a frame. References handed out so far may dangle afterwards.
    void Trim(std::size_t maxBytes);

private:
    SDL_Renderer& renderer_;
    std::unordered_map<std::string, CachedTexture> textures_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace quorvane
