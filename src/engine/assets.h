/// Keys of pictures and sounds. A key costs nothing to hold: the host loads what it names on first use.
#pragma once

#include <string_view>

namespace quorvane {

/// A picture. The default is none, which is drawn as nothing.
struct Sprite {
    std::string_view key;
    int frame = 0;

    friend constexpr bool operator==(const Sprite&, const Sprite&) = default;
    constexpr explicit operator bool() const { return !key.empty(); }
};

/// The frames of an animation.
struct SpriteList {
    std::string_view key;
    int count = 0;

    friend constexpr bool operator==(const SpriteList&, const SpriteList&) = default;
    constexpr Sprite operator[](int frame) const { return {key, frame}; }
};

/// A sound effect or a piece of music. The default is none, which is silent.
struct AudioClip {
    std::string_view key;

    friend constexpr bool operator==(const AudioClip&, const AudioClip&) = default;
    constexpr explicit operator bool() const { return !key.empty(); }
};

enum class Font { Text, Number };

}  // namespace quorvane
