/*
 * Checks the order in which a frame starts, updates and destroys components, how nodes get their
 * place on screen, and which node takes a click.
 */
#include "engine/scene/scene.h"

#include "support/game_test.h"

namespace quorvane {
namespace {

using SceneTest = GameTest;

class Reporter final : public Component {
public:
    Reporter(Node& node, std::string& trace) : Component(node), trace_(trace) { Note('+'); }
    ~Reporter() override { Note('-'); }

    void Start() override { Note('s'); }
    void Update(float /*deltaTime*/) override {
        Note('u');
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note('l'); }

    std::function<void()> onUpdate;

private:
    void Note(char step) { trace_ += GetNode().name + step + ' '; }

    std::string& trace_;
};

TEST_F(SceneTest, AFrameRunsShownComponentsInOrderAndDestroysAtItsEnd) {
    std::string trace;
    Node& hidden = Root().Add("", {});
    hidden.Hide();
    hidden.Add("H", {}).Attach<Reporter>(trace);
    auto& first = Root().Add("A", {}).Attach<Reporter>(trace);
    Root().Add("B", {}).Attach<Reporter>(trace);
    host.Step();
    // H is built but neither started nor updated, because its parent is hidden.
    EXPECT_EQ(std::exchange(trace, ""), "H+ A+ B+ As Bs Au Bu Al Bl ");

    const Handle<Node> handle = first.GetNode();
    first.onUpdate = [&] {
        handle->Destroy();
        throw std::runtime_error("broken");
    };
    host.Step();
    // A's failure does not keep B from its update; A gets no late update and goes only at the end
    // of the frame.
    EXPECT_EQ(trace, "Au Bu Bl A- ");
    EXPECT_FALSE(handle);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"broken"});
    // H and B write to trace once more when they are destroyed, so that has to happen while trace
    // still lives.
    Relaunch();
}

TEST_F(SceneTest, PlacesFollowAnchorPivotStretchAndScale) {
    Node& panel = Root().Add("Panel", {Anchor::kTopRight, {-10, -20}, {200, 100}});
    EXPECT_EQ(panel.ScreenRect(), (Rect{{270, 680}, {200, 100}}));
    Node& inner = panel.Add("Inner", Fill(10));
    panel.scale = {2, 2};
    EXPECT_EQ(inner.Size(), (Vec2{180, 80}));
    // The panel grows from its top right corner {470, 780} to 400 by 200, so its lower left is
    // {70, 580}, and the margin of 10 doubles to 20.
    EXPECT_EQ(inner.ScreenRect(), (Rect{{90, 600}, {360, 160}}));
    inner.SetWorldPosition({100, 100});
    EXPECT_EQ(inner.WorldPosition(), (Vec2{100, 100}));
}

TEST_F(SceneTest, TheTopmostTargetTakesAClickOnRelease) {
    std::string clicked;
    Node& under = Root().Add("Under", Fill());
    under.onClick = [&] { clicked += "under "; };
    Node& over = Root().Add("Over", {.size = {100, 100}});
    over.onClick = [&] {
        // The handler drops itself and its node yet uses clicked afterwards, so the running
        // function must be kept alive.
        over.onClick = nullptr;
        over.Destroy();
        clicked += "over ";
    };

    host.Drag({240, 400}, {10, 10});
    // A target that is switched off still covers what lies beneath it.
    over.interactable = false;
    host.Tap({240, 400});
    EXPECT_EQ(clicked, "");

    over.interactable = true;
    host.Tap({240, 400});
    host.Tap({240, 400});
    EXPECT_EQ(clicked, "over under ");
}

}  // namespace
}  // namespace quorvane
