/*
 * Runs each frame in a fixed order and draws the tree on request. Events go to the pointer or to
 * signals, then the added steps, the components and the removal of destroyed objects follow.
 * Drawing and hit testing walk the shown objects in the same order, so the one drawn last is the
 * first hit.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/host.h"
#include "engine/log.h"
#include "engine/run_state.h"

namespace quorvane {
namespace {

constexpr Color kHoverTint{0.93f, 0.93f, 0.93f};
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f};
constexpr Color kDisabledTint{0.55f, 0.55f, 0.55f};
constexpr float kPressedDrop = 2;

// Joins lambdas into one callable, from which `std::visit` picks the overload for the event's
// type.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

Component* IfRunning(const Handle<Component>& handle) {
    Component* component = handle.Get();
    return component != nullptr && component->enabled && component->GetNode().IsShown() ? component : nullptr;
}

/// A step may add further steps, so each is copied before it runs.
void RunSteps(const std::vector<std::function<void()>>& steps) {
    // The size is read anew in each round, so a step added on the way still runs in this pass.
    for (std::size_t i = 0; i < steps.size(); ++i) Guarded(std::function(steps[i]));
}

}  // namespace

Scene& Scene::Current() { return RunState<Scene>(); }

Scene::Scene() : root_({nullptr, "Root", {.size = Host::Current().ScreenSize()}}) {}

void Scene::Step(float deltaTime, std::span<const InputEvent> events) {
    ++frame_;
    deltaTime_ = deltaTime;
    time_ += deltaTime;
    pointer_.BeginFrame();
    for (const InputEvent& event : events) Guarded([&] { Dispatch(event); });
    // The clock has moved on by now, so tasks that resume here see this frame's time.
    RunSteps(afterInput_);
    RunComponents();
    Sweep();
}

void Scene::Dispatch(const InputEvent& event) {
    std::visit(Overloaded{[this](PointerMoved moved) { pointer_.Move(moved.position); },
                          [this](PointerPressed pressed) { pointer_.Press(pressed.position); },
                          [this](PointerReleased released) { pointer_.Release(released.position); },
                          [this](PointerLeft) { pointer_.Leave(); },
                          [this](WheelTurned wheel) { pointer_.Wheel(wheel.notches); },
                          [this](const KeyboardEvent& key) { keyboard.Emit(key); },
                          [this](FocusChanged focus) { focusChanged.Emit(focus.gained); }},
               event);
}

void Scene::RunComponents() {
    // By index: callbacks add components. Those made from here on begin with the next frame.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (components_[i].started) continue;
        if (Component* component = IfRunning(components_[i].component)) {
            // Set before the call, so `Start` is not run again if it throws.
            components_[i].started = true;
            Guarded([&] { component->Start(); });
        }
    }
    RunSteps(afterStart_);
    const auto forEachStarted = [&](auto callback) {
        for (std::size_t i = 0; i < count; ++i) {
            // A component hidden in the loop above and shown since waits a frame, so that `Update`
            // never comes before `Start`.
            if (!components_[i].started) continue;
            if (Component* component = IfRunning(components_[i].component))
                Guarded([&] { callback(*component); });
        }
    };
    forEachStarted([this](Component& component) { component.Update(deltaTime_); });
    forEachStarted([](Component& component) { component.LateUpdate(); });
}

void Scene::Sweep() {
    if (toSweep_.empty()) return;
    while (!toSweep_.empty()) {
        const Handle<Node> parent = toSweep_.back();
        // Taken off first, as destructors may queue more parents. The handle is empty if the
        // parent itself has gone in an earlier round.
        toSweep_.pop_back();
        if (parent) parent->RemoveDestroyed();
    }
    std::erase_if(components_, [](const Enlisted& entry) { return !entry.component; });
}

void Scene::Draw(DrawList& list) {
    list.clear();
    // Objects may have moved under a resting pointer since the last picture.
    pointer_.RefreshHover();
    DrawNode(root_, root_.Locate(), list);
}

void Scene::DrawNode(Node& node, Placement placement, DrawList& list) {
    if (!node.interactable) {
        // Children inherit the tint, so a disabled object within another is dimmed twice, to about
        // 0.3.
        placement.tint = placement.tint * kDisabledTint;
    } else if (node.onClick && node.highlights && pointer_.IsOver(node)) {
        const bool held = pointer_.Holds(node);
        placement.tint = placement.tint * (held ? kPressedTint : kHoverTint);
        // Y rises upwards, so this moves the picture down, children included.
        if (held) placement.rect.min.y -= kPressedDrop;
    }
    if (placement.tint.a <= 0 || placement.clip.Empty()) return;
    node.Draw(placement, list);
    node.Arrange();
    for (const auto& child : node.children_) {
        if (child->IsShown()) DrawNode(*child, child->LocateIn(placement), list);
    }
}

std::vector<Node*> Scene::TargetsAt(Vec2 point) {
    std::vector<Node*> found;
    CollectTargets(root_, root_.Locate(), point, found);
    std::ranges::reverse(found);
    return found;
}

void Scene::CollectTargets(Node& node, const Placement& placement, Vec2 point, std::vector<Node*>& found) {
    // Children can only narrow the clip, so the whole branch is out. The rectangle cannot end the
    // walk, as children may reach beyond it.
    if (!placement.clip.Contains(point)) return;
    if (node.IsTarget() && placement.rect.Contains(point)) found.push_back(&node);
    node.Arrange();
    for (const auto& child : node.children_) {
        if (child->IsShown()) CollectTargets(*child, child->LocateIn(placement), point, found);
    }
}

}  // namespace quorvane
