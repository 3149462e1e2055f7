/// Where a host gets the pictures, sounds and fonts that keys name.
#pragma once

#include <filesystem>
#include <string>

#include "engine/assets.h"

namespace quorvane {

class AssetStore {
public:
    virtual ~AssetStore() = default;

    /// The picture as SVG text; throws when it cannot be read. Called from two threads.
    /// The root tag's width and height are screen units, and `data-slice="x y"` gives nine-slice margins.
    [[nodiscard]] virtual std::string Svg(Sprite sprite) const = 0;
    [[nodiscard]] virtual std::filesystem::path File(AudioClip clip) const = 0;
    [[nodiscard]] virtual std::filesystem::path File(Font font) const = 0;
};

}  // namespace quorvane
