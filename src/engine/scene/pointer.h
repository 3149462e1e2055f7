/// The mouse or finger: where it is, and which object takes its presses, drags and clicks.
#pragma once

#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/scene/node.h"

namespace quorvane {

class Scene;

class Pointer {
public:
    explicit Pointer(Scene& scene) : scene_(scene) {}

    [[nodiscard]] Vec2 Position() const { return position_; }
    /// Whether it went down in this frame, on whatever.
    [[nodiscard]] bool WasPressed() const { return pressedNow_; }
    [[nodiscard]] bool IsOver(const Node& node) const { return hovered_.Get() == &node; }
    /// Whether the running press began on the object.
    [[nodiscard]] bool Holds(const Node& node) const { return held_.Get() == &node; }

private:
    friend class Scene;

    void BeginFrame() { pressedNow_ = false; }
    void Move(Vec2 position);
    void Press(Vec2 position);
    void Release(Vec2 position);
    void Leave() { inside_ = false; }
    void Wheel(float notches);
    void RefreshHover();
    void HandOverDrag();
    [[nodiscard]] Handle<Node> Topmost() const;

    Scene& scene_;
    Vec2 position_;
    Vec2 pressedAt_;
    Handle<Node> hovered_;
    Handle<Node> held_;
    bool inside_ = false;
    bool down_ = false;
    bool pressedNow_ = false;
};

}  // namespace quorvane
