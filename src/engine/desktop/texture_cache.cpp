/*
 * Find and Store stamp entries with the current frame, and Trim drops the oldest stamps, then
 * starts the next frame.
 */
#include "engine/desktop/texture_cache.h"

#include <algorithm>

namespace quorvane {
namespace {

// The same sum is added in Store and taken off in Trim, so the key and area must not change in
// between.
std::size_t Bytes(const std::string& key, const CachedTexture& cached) {
    return key.size() + sizeof cached + std::size_t{4} * cached.area.w * cached.area.h;
}

}  // namespace

const CachedTexture* TextureCache::Find(const std::string& key) {
    const auto found = textures_.find(key);
    if (found == textures_.end()) return nullptr;
    found->second.lastUse = frame_;
    return &found->second;
}

const CachedTexture& TextureCache::Store(const std::string& key, const Bitmap& bitmap) {
    // An existing entry wins, and the new bitmap is ignored.
    if (const CachedTexture* known = Find(key)) return *known;
    CachedTexture& cached = textures_[key];
    cached = {nullptr, {bitmap.left, bitmap.top, bitmap.width, bitmap.height}, bitmap.IsOpaque(), frame_};
    bytes_ += Bytes(key, cached);
    // The entry is kept without a texture, so that an empty picture is also remembered.
    if (bitmap.pixels.empty()) return cached;
    cached.texture.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           bitmap.width, bitmap.height));
    SDL_UpdateTexture(cached.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    return cached;
}

void TextureCache::Trim(std::size_t maxBytes) {
    while (bytes_ > maxBytes) {
        const auto oldest =
            std::ranges::min_element(textures_, {}, [](const auto& entry) { return entry.second.lastUse; });
        // If the oldest was used in this frame, all were, and the bound gives way.
        if (oldest->second.lastUse == frame_) break;
        bytes_ -= Bytes(oldest->first, oldest->second);
        textures_.erase(oldest);
    }
    ++frame_;
}

}  // namespace quorvane
