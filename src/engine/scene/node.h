/// Scene objects, and the components that give them behaviour.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/scene/draw_list.h"

namespace quorvane {

/// Points of a rectangle, as fractions of its size.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// Where an object lies in its parent, as in `{Anchor::kTopLeft, {10, -10}, {240, 40}}`.
struct Place {
    Vec2 anchor = Anchor::kCenter;  ///< The point of the parent that `position` counts from.
    Vec2 position;
    Vec2 size;
    Vec2 stretch;               ///< The share of the parent's size that is added to `size`.
    std::optional<Vec2> pivot;  ///< The object's own point that lies at `position`; by default as `anchor`.
};

/// The whole parent, less a margin on every side.
constexpr Place Fill(float marginX, float marginY) {
    return {.size = {-2 * marginX, -2 * marginY}, .stretch = {1, 1}};
}
constexpr Place Fill(float margin = 0) { return Fill(margin, margin); }

/// An object's place on the screen, with all that it inherits.
struct Placement {
    Rect rect;
    Rect clip;
    Vec2 scale{1, 1};
    Color tint;
};

class Node;

/// What every scene object's constructor takes first. `Node::Add` makes it.
struct NodeInit {
    Node* parent;
    std::string name;
    Place place;
};

/// Behaviour on a scene object. Its constructor is its creation callback and runs at once, hidden or not;
/// the other callbacks run only while the object is shown, in the order the components were made.
class Component : public Tracked {
public:
    explicit Component(Node& node) : node_(node) {}
    virtual ~Component() = default;

    [[nodiscard]] Node& GetNode() const { return node_; }

    /// Once, before the first `Update`.
    virtual void Start() {}
    virtual void Update(float /*deltaTime*/) {}
    /// After every component's `Update`.
    virtual void LateUpdate() {}

    bool enabled = true;

private:
    Node& node_;
};

/// A named rectangle in the scene's tree. It owns its children and draws them over itself, in order.
class Node : public Tracked {
public:
    explicit Node(NodeInit init);
    virtual ~Node();

    /// Makes a child on top of the others, as in `panel.Add<Image>("ImgGold", place, sprite)`.
    template <class T = Node, class... Args>
    T& Add(std::string childName, const Place& place, Args&&... args) {
        auto child =
            std::make_unique<T>(NodeInit{this, std::move(childName), place}, std::forward<Args>(args)...);
        T& made = *child;
        children_.push_back(std::move(child));
        return made;
    }

    /// Makes the component `T(*this, args...)`, which lives as long as this object.
    template <class T, class... Args>
    T& Attach(Args&&... args) {
        auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& made = *component;
        Adopt(std::move(component));
        return made;
    }

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Hides the object now, and deletes it with all that it owns at the end of the frame.
    void Destroy();
    [[nodiscard]] bool IsDestroyed() const { return destroyed_; }

    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    [[nodiscard]] bool IsActive() const { return active_; }
    /// Whether this object and all its ancestors are active.
    [[nodiscard]] bool IsShown() const { return shown_; }

    [[nodiscard]] Node* Parent() const { return parent_; }
    [[nodiscard]] const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    /// The first object of that name among this one and its descendants, depth first, hidden ones too.
    [[nodiscard]] Node* Find(std::string_view wanted);
    /// The first shown object along a path of names such as "MallPanel/BtnClose"; levels may be skipped.
    [[nodiscard]] Node* FindShown(std::string_view path);
    /// Siblings are drawn by rising order; equal ones keep their sequence.
    void SetOrder(int order);

    /// The size in the object's own units, `stretch` included.
    [[nodiscard]] Vec2 Size() const;
    [[nodiscard]] Placement Locate() const;
    [[nodiscard]] Placement LocateIn(const Placement& parent) const;
    [[nodiscard]] Rect ScreenRect() const { return Locate().rect; }
    /// The pivot's point on the screen, which is also the world's one coordinate space.
    [[nodiscard]] Vec2 WorldPosition() const { return ScreenRect().At(pivot); }
    void SetWorldPosition(Vec2 point);

    /// A button or a blocker; an object that only takes presses and drags belongs to the board.
    [[nodiscard]] bool IsInterface() const { return blocksInput || onClick != nullptr; }
    [[nodiscard]] bool IsTarget() const { return IsInterface() || onPress || onDrag || onRelease; }

    /// Adds the object's own picture, without its children.
    virtual void Draw(const Placement& /*placement*/, DrawList& /*list*/) const {}

    std::string name;
    Vec2 anchor;
    Vec2 pivot;
    Vec2 position;
    Vec2 size;
    Vec2 stretch;
    Vec2 scale{1, 1};  ///< About the pivot, descendants included.
    Color tint;        ///< Multiplies this object and its descendants.
    bool clipsChildren = false;

    /// Makes any object a button, with hover and pressed looks. Runs on release.
    std::function<void()> onClick;
    /// These take the pointer's point on the screen.
    std::function<void(Vec2)> onPress, onDrag, onRelease;
    std::function<void(float notches)> onWheel;
    bool blocksInput = false;  ///< Takes the pointer without acting on it.
    bool interactable = true;  ///< When false the object is dimmed, and takes the pointer without acting.
    bool highlights = true;    ///< When false a button has no hover and pressed looks.

private:
    friend class Scene;

    void Adopt(std::unique_ptr<Component> component);
    void RefreshShown();
    void Arrange();
    void RemoveDestroyed();

    Node* parent_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    int order_ = 0;
    bool active_ = true;
    bool shown_;
    bool destroyed_ = false;
};

}  // namespace quorvane
