/// A window on taller content, moved by dragging or the wheel.
#pragma once

#include "engine/ui/image.h"

namespace quorvane {

class ScrollView : public Node {
public:
    ScrollView(NodeInit init, Color thumbColor);

    /// As wide as the view. Anchor its children at the top.
    [[nodiscard]] Node& Content() const { return content_; }
    void SetContentHeight(float height);

    /// How much of the content lies above the view.
    [[nodiscard]] float Offset() const { return content_.position.y; }
    void ScrollTo(float offset);
    /// Scrolls as little as brings a stretch of the content, measured from its top, into view.
    void Reveal(float top, float bottom);

private:
    Node& content_;
    Solid& thumb_;
    float grabbedAt_ = 0;
};

}  // namespace quorvane
