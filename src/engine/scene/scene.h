/// The one scene: its tree of objects, its clock, and the steps of a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/scene/pointer.h"
#include "engine/signal.h"

namespace quorvane {

class Scene {
public:
    static Scene& Current();

    Scene();

    /// Covers the screen.
    Node& Root() { return root_; }

    /// One frame: input, resumed tasks, start callbacks, tweens, components, the late step, destruction.
    void Step(float deltaTime, std::span<const InputEvent> events = {});
    /// Replaces `list` with the picture of the scene as it stands.
    void Draw(DrawList& list);

    /// Seconds since the run began.
    [[nodiscard]] double Time() const { return time_; }
    /// How many frames have begun.
    [[nodiscard]] std::int64_t Frame() const { return frame_; }
    [[nodiscard]] float DeltaTime() const { return deltaTime_; }

    /// Adds a step that runs in every frame after the input.
    void BeforeEachFrame(std::function<void()> step) { afterInput_.push_back(std::move(step)); }
    /// Adds a step that runs in every frame just before the components.
    void BeforeComponents(std::function<void()> step) { afterStart_.push_back(std::move(step)); }

    [[nodiscard]] const Pointer& GetPointer() const { return pointer_; }
    /// The objects that would take a press at a point, the topmost first.
    [[nodiscard]] std::vector<Node*> TargetsAt(Vec2 point);

    Signal<bool> focusChanged;  ///< The window gained or lost the focus.
    Signal<KeyboardEvent> keyboard;

private:
    friend class Node;

    struct Enlisted {
        Handle<Component> component;
        bool started = false;
    };

    void Enlist(Component& component) { components_.push_back({component}); }
    void SweepLater(Node& parent) { toSweep_.emplace_back(parent); }

    void Dispatch(const InputEvent& event);
    void RunComponents();
    void Sweep();
    void DrawNode(Node& node, Placement placement, DrawList& list);
    static void CollectTargets(Node& node, const Placement& placement, Vec2 point, std::vector<Node*>& found);

    std::vector<Enlisted> components_;
    std::vector<Handle<Node>> toSweep_;
    std::vector<std::function<void()>> afterInput_;
    std::vector<std::function<void()>> afterStart_;
    Pointer pointer_{*this};
    std::int64_t frame_ = 0;
    double time_ = 0;
    float deltaTime_ = 0;
    Node root_;  // Last, so that objects die while the rest still stands.
};

}  // namespace quorvane
