/// Rich text in a rectangle. It wraps, and shrinks to fit; a side of size 0 sets no limit.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace quorvane {

class Label : public Node {
public:
    Label(NodeInit init, const TextStyle& look, std::string content = {})
        : Node(std::move(init)), text(std::move(content)), style(look) {}

    /// The text as it would be drawn now. It is laid out only when asked for, and again only after a change.
    [[nodiscard]] const TextBlock& Block() const;

    void Draw(const Placement& placement, DrawList& list) const override;

    std::string text;
    TextStyle style;
    float alpha = 1;

private:
    struct LaidOut {
        std::string text;
        TextStyle style;
        Vec2 box;
        std::shared_ptr<const TextBlock> block;
    };

    mutable LaidOut laidOut_;
};

}  // namespace quorvane
