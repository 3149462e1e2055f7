/// Pictures and plain colour.
#pragma once

#include "engine/scene/node.h"

namespace quorvane {

class Image : public Node {
public:
    explicit Image(NodeInit init, Sprite picture = {}, ImageFit howToFit = ImageFit::Contain)
        : Node(std::move(init)), sprite(picture), fit(howToFit) {}

    void Draw(const Placement& placement, DrawList& list) const override;

    Sprite sprite;
    ImageFit fit;
    Color color;           ///< Tints this picture alone; `tint` also reaches the children.
    float sliceScale = 1;  ///< Of nine-slice corners. They shrink further where they would not fit.
};

/// A rectangle of one colour: a dimmed screen, a rule, a caret.
class Solid : public Node {
public:
    Solid(NodeInit init, Color fill) : Node(std::move(init)), color(fill) {}

    void Draw(const Placement& placement, DrawList& list) const override;

    Color color;
};

}  // namespace quorvane
