/*
 * Moves a content node behind a clipping view; each route ends in ScrollTo, which limits the
 * offset and places the thumb.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr float kThumbWidth = 3;
constexpr float kWheelStep = 40;

}  // namespace

ScrollView::ScrollView(NodeInit init, Color thumbColor)
    : Node(std::move(init)),
      content_(Add("Content", {.anchor = Anchor::kTop, .stretch = {1, 0}})),
      thumb_(Add<Solid>("Thumb", {Anchor::kTopRight, {}, {kThumbWidth, 0}}, thumbColor)) {
    clipsChildren = blocksInput = true;
    // Remembers the pointer relative to the content, so a drag starts without a jump.
    onPress = [this](Vec2 pointer) { grabbedAt_ = pointer.y - Offset(); };
    onDrag = [this](Vec2 pointer) { ScrollTo(pointer.y - grabbedAt_); };
    onWheel = [this](float notches) { ScrollTo(Offset() - notches * kWheelStep); };
    thumb_.Hide();
}

void ScrollView::SetContentHeight(float height) {
    content_.size.y = height;
    // Content that shrank may leave the old offset out of range.
    ScrollTo(Offset());
}

void ScrollView::ScrollTo(float offset) {
    const float view = Size().y;
    const float whole = std::max(content_.size.y, view);
    content_.position.y = std::clamp(offset, 0.0f, whole - view);
    thumb_.SetActive(whole > view);
    if (whole <= view) return;
    // A view of 100 on content of 400 gets a thumb of 25, which travels 75 as the offset goes to
    // 300.
    thumb_.size.y = view * view / whole;
    thumb_.position.y = -Offset() * view / whole;
}

void ScrollView::Reveal(float top, float bottom) {
    // A stretch taller than the view shows its top.
    ScrollTo(std::min(top, std::max(Offset(), bottom - Size().y)));
}

}  // namespace quorvane
