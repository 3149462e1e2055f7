/// One picture of the scene as plain values, back to front. Two equal lists look the same.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/assets.h"
#include "engine/geometry.h"

namespace quorvane {

struct TextBlock;

enum class ImageFit {
    Contain,  ///< As large as fits, keeping its shape; a sprite with nine-slice margins fills the rectangle.
    Stretch,  ///< Fills the rectangle.
    Cover,    ///< Fills the rectangle, keeping its shape, cropped about its centre.
    Natural,  ///< At its own size, with the origin of its view box on the object's pivot.
};

struct SpriteShape {
    Sprite sprite;
    ImageFit fit;
    Vec2 pivot;   ///< On the screen.
    float scale;  ///< Of a natural sprite, or of the corners of a sliced one.
    friend bool operator==(const SpriteShape&, const SpriteShape&) = default;
};

struct TextShape {
    std::shared_ptr<const TextBlock> block;  ///< Laid out from the rectangle's upper left corner.
    float scale;
    friend bool operator==(const TextShape&, const TextShape&) = default;
};

struct SolidShape {
    friend bool operator==(const SolidShape&, const SolidShape&) = default;
};

struct DrawCommand {
    std::variant<SpriteShape, TextShape, SolidShape> shape;
    Rect rect;
    Rect clip;
    Color tint;
    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

using DrawList = std::vector<DrawCommand>;

}  // namespace quorvane
