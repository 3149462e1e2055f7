/*
 * Steps the host by chosen amounts of time and checks where tweens have brought an image. It also
 * covers when their callbacks run: at the end, on replacement, and not at all once the object is
 * destroyed.
 */
#include "foundation/tweens.h"

#include "engine/ui/image.h"
#include "foundation/common_util.h"
#include "support/game_test.h"

namespace quorvane {
namespace {

using namespace AnimationPlayerController;

class TweensTest : public GameTest {
protected:
    Image& image = Root().Add<Image>("Image", {});
    int calls = 0;
    CallBack<> count = [this] { ++calls; };
};

TEST_F(TweensTest, RunsWhileHiddenAndCallsBackOnceAtItsEnd) {
    image.Hide();
    DoAnchorMove(image, {100, 0}, 0.5f, [this] { DoSizeDelta(image, {10, 10}, 1, count); });
    host.Step(0.25f);
    // Halfway through 0.5 seconds the move has covered half of 100. The next step overshoots by
    // 4.75 seconds, which is neither added to the position nor handed on to the tween that the
    // callback starts.
    EXPECT_EQ(image.position, (Vec2{50, 0}));
    host.Step(5);
    EXPECT_EQ(image.position, (Vec2{100, 0}));
    EXPECT_EQ(image.size, Vec2{}) << "a tween started by a callback begins with the next frame";
    host.StepFor(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweensTest, AReplacedTweenGetsItsOwnEndValue) {
    image.color.a = 0;
    DoFade(image, 1, 1, count);
    host.Step(0.5f);
    // Starting a move replaces the fade although it changes another property: alpha jumps from its
    // midpoint to 1 and the fade's callback runs at once, before the next frame.
    DoMove(image, {0, 0}, 1);
    EXPECT_EQ(image.color.a, 1);
    EXPECT_EQ(calls, 1);
    host.Step(0.5f);
    EXPECT_EQ(image.WorldPosition(), (Vec2{120, 200}));
}

TEST_F(TweensTest, ADestroyedObjectNeverCallsBack) {
    // Both tweens end in the same frame. The first callback destroys the image, and with it the
    // child whose callback is due next.
    DoAnchorMove(Root().Add("First", {}), {1, 1}, 0.1f, [this] { CommonUtil::DestroyGameObject(&image); });
    DoAnchorMove(image.Add("Child", {}), {1, 1}, 0.1f, count);
    host.StepFor(1);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace quorvane
