/*
 * Turns pointer events into handler calls. A press picks the topmost target and holds it, later
 * moves drag that object wherever the pointer goes, and a release ends the hold. Held objects are
 * checked again before each handler, since an earlier one may have hidden or destroyed them.
 */
#include "engine/scene/pointer.h"

#include <utility>

#include "engine/scene/scene.h"

namespace quorvane {
namespace {

constexpr float kDragThreshold = 8;

/// Takes the handler by value, as it may replace itself.
template <class... Args>
void Run(std::function<void(Args...)> handler, Args... args) {
    if (handler) handler(args...);
}

bool Acts(const Handle<Node>& node) { return node && node->IsShown() && node->interactable; }

}  // namespace

Handle<Node> Pointer::Topmost() const {
    const std::vector<Node*> targets = scene_.TargetsAt(position_);
    return targets.empty() ? Handle<Node>() : Handle<Node>(*targets.front());
}

void Pointer::RefreshHover() { hovered_ = inside_ ? Topmost() : Handle<Node>(); }

void Pointer::Move(Vec2 position) {
    position_ = position;
    inside_ = true;
    if (!Acts(held_)) return;
    if (!held_->onDrag) HandOverDrag();
    Run(held_->onDrag, position);
}

/// A drag that began on a button inside a scroll view scrolls, and is no longer a click.
void Pointer::HandOverDrag() {
    // Squares are compared: a move of 6 by 5 gives 61, under 64, and may still click, while 6 by 6
    // gives 72 and starts the search.
    if ((position_ - pressedAt_).SquaredLength() < kDragThreshold * kDragThreshold) return;
    for (Node* node = held_->Parent(); node != nullptr; node = node->Parent()) {
        if (node->onDrag && node->IsInterface()) {
            held_ = *node;
            return Run(node->onPress, pressedAt_);
        }
    }
}

void Pointer::Press(Vec2 position) {
    // A second press without a release first ends the running one at its last point.
    if (down_) Release(position_);
    position_ = pressedAt_ = position;
    inside_ = down_ = pressedNow_ = true;
    held_ = Topmost();
    if (Acts(held_)) Run(held_->onPress, position);
}

void Pointer::Release(Vec2 position) {
    position_ = position;
    down_ = false;
    const Handle<Node> held = std::exchange(held_, {});
    if (Acts(held)) Run(held->onRelease, position);
    // Asked afresh, as `onRelease` may have hidden the object or covered it.
    if (Acts(held) && Topmost().Get() == held.Get()) Run(held->onClick);
}

void Pointer::Wheel(float notches) {
    for (Node* node = Topmost().Get(); node != nullptr; node = node->Parent()) {
        if (node->onWheel) return Run(node->onWheel, notches);
    }
}

}  // namespace quorvane
