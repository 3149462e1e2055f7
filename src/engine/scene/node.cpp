/*
 * Keeps a tree of rectangles. Visibility is pushed down the tree when it changes and cached, while
 * places are worked out from the root on demand. `Destroy` only marks an object and queues its
 * parent with the scene, whose sweep later calls `RemoveDestroyed` on that parent.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace quorvane {

Node::Node(NodeInit init)
    : name(std::move(init.name)),
      anchor(init.place.anchor),
      pivot(init.place.pivot.value_or(init.place.anchor)),
      position(init.place.position),
      size(init.place.size),
      stretch(init.place.stretch),
      parent_(init.parent),
      shown_(parent_ == nullptr || parent_->shown_) {}

Node::~Node() {
    // Components hold references to children, and later ones to earlier ones.
    while (!components_.empty()) components_.pop_back();
    while (!children_.empty()) children_.pop_back();
}

void Node::Adopt(std::unique_ptr<Component> component) {
    Scene::Current().Enlist(*component);
    components_.push_back(std::move(component));
}

void Node::Destroy() {
    // The root has no parent to sweep it, so the call leaves it standing.
    if (destroyed_ || parent_ == nullptr) return;
    destroyed_ = true;
    RefreshShown();
    Scene::Current().SweepLater(*parent_);
}

void Node::RemoveDestroyed() {
    // Moved out first, so that destructors find the list of children whole.
    std::vector<std::unique_ptr<Node>> destroyed;
    for (auto& child : children_) {
        if (child->destroyed_) destroyed.push_back(std::move(child));
    }
    std::erase(children_, nullptr);
}

void Node::SetActive(bool active) {
    active_ = active;
    RefreshShown();
}

void Node::RefreshShown() {
    const bool shown = active_ && !destroyed_ && (parent_ == nullptr || parent_->shown_);
    // Children depend on this object only through `shown_`, so an unchanged value ends the walk.
    if (shown == shown_) return;
    shown_ = shown;
    for (const auto& child : children_) child->RefreshShown();
}

Node* Node::Find(std::string_view wanted) {
    if (name == wanted) return this;
    for (const auto& child : children_) {
        if (Node* found = child->Find(wanted)) return found;
    }
    return nullptr;
}

Node* Node::FindShown(std::string_view path) {
    if (!shown_) return nullptr;
    if (path == name) return this;
    // `path` is longer than `name` here, as the equal case has returned, so the index is in range.
    if (path.starts_with(name) && path[name.size()] == '/') path.remove_prefix(name.size() + 1);
    for (const auto& child : children_) {
        if (Node* found = child->FindShown(path)) return found;
    }
    return nullptr;
}

void Node::SetOrder(int order) { order_ = order; }

void Node::Arrange() {
    const auto order = [](const std::unique_ptr<Node>& child) { return child->order_; };
    if (!std::ranges::is_sorted(children_, {}, order)) std::ranges::stable_sort(children_, {}, order);
}

Vec2 Node::Size() const {
    return parent_ == nullptr || stretch == Vec2{} ? size : size + parent_->Size() * stretch;
}

Placement Node::Locate() const {
    if (parent_ == nullptr) return {.rect = {{}, size}, .clip = {{}, size}};
    return LocateIn(parent_->Locate());
}

Placement Node::LocateIn(const Placement& parent) const {
    // Under a parent 800 wide at scale 1, a size of -20 with a stretch of 1 gives 780, and an own
    // scale of 0.5 makes that 390.
    const Vec2 extent = (size * parent.scale + parent.rect.size * stretch) * scale;
    // The own scale is left out here, so scaling keeps the pivot in place.
    const Vec2 point = parent.rect.At(anchor) + position * parent.scale;
    return {.rect = {point - extent * pivot, extent},
            .clip = parent_->clipsChildren ? parent.clip.Intersection(parent.rect) : parent.clip,
            .scale = parent.scale * scale,
            .tint = parent.tint * tint};
}

void Node::SetWorldPosition(Vec2 point) {
    const Placement parent = parent_->Locate();
    // Solves `LocateIn` for `position`: with the anchor at 400 and a parent scale of 2, a target
    // of 500 gives 50. The object needs a parent whose scale is not zero.
    position = (point - parent.rect.At(anchor)) / parent.scale;
}

}  // namespace quorvane
