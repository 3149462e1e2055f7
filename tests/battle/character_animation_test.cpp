/*
 * Feeds a figure's and a totem's animator with hand-made time steps and checks which sheet frames
 * are drawn and when the finish callbacks run. The renderer and the callbacks only append to two
 * lists, frames and calls, so order and repetition are checked by comparing vectors. Both
 * animators write to the same two lists, and animation time advances through the deltaTime passed
 * to ShowAnimation.
 */
#include "battle/character_animation.h"

#include <gmock/gmock.h>

namespace quorvane {
namespace {

using testing::ElementsAre;

class AnimationTest : public testing::Test {
protected:
    CharacterAnimationService::Renderer Recorder() {
        return [this](Sprite sprite) { frames.push_back(sprite.frame); };
    }
    CharacterAnimationService::Finished Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    static void Advance(CharacterAnimationService& animator, int times, float deltaTime) {
        for (int i = 0; i < times; ++i) animator.ShowAnimation(deltaTime);
    }

    std::vector<int> frames;
    std::vector<std::string> calls;
    NormalCharacterAnimationServiceImpl figure{{"figure", 128}, Recorder()};
    TotemCharacterAnimationServiceImpl totem{{"totem", 8}, Recorder()};
};

TEST_F(AnimationTest, EachAnimationShowsItsFourFramesOfTheSheet) {
    figure.Run(Direction::Right);
    Advance(figure, 3, 0.125f);
    // Running on in the same direction must not restart the cycle: across both calls the frames
    // continue from 40 to 43 and wrap.
    figure.Run(Direction::Right);
    Advance(figure, 4, 0.125f);
    EXPECT_THAT(std::exchange(frames, {}), ElementsAre(40, 41, 42, 43, 40));

    figure.Behit(Direction::Left, {});
    figure.ShowAnimation(0);
    figure.Defend(Direction::Up, {});
    figure.ShowAnimation(0);
    figure.Attack(Direction::Down, {});
    figure.ShowAnimation(0);
    EXPECT_THAT(frames, ElementsAre(84, 112, 12));
}

TEST_F(AnimationTest, AnAttackCallsBackOnceAtItsLengthHoweverLongTheFrames) {
    // Six steps of 0.125 s (0.75 s) are too short and seven (0.875 s) are enough, which pins the
    // attack's length between the two.
    for (const auto& [deltaTime, advances] : {std::pair{0.125f, 7}, {0.45f, 2}, {3.0f, 1}}) {
        calls.clear();
        figure.Attack(Direction::Down, Note("cast"));
        Advance(figure, advances - 1, deltaTime);
        EXPECT_THAT(calls, ElementsAre()) << deltaTime;
        figure.ShowAnimation(deltaTime);
        EXPECT_THAT(calls, ElementsAre("cast")) << deltaTime;
        Advance(figure, 20, deltaTime);
        EXPECT_THAT(calls, ElementsAre("cast")) << deltaTime;
    }
}

TEST_F(AnimationTest, AttacksReplaceReactionsAndWaitForEachOther) {
    figure.Behit(Direction::Down, Note("replaced"));
    figure.Defend(Direction::Down, Note("dropped"));
    figure.ShowAnimation(0.5f);
    figure.Attack(Direction::Down, Note("first"));
    figure.Attack(Direction::Left, Note("second"));
    figure.Attack(Direction::Up, Note("third"));
    figure.Behit(Direction::Down, Note("dropped"));

    // An attack lasts longer than 0.75 s, so 1.5 s cannot complete two. Attacks queue up, while
    // the callbacks of the interrupted reactions never appear.
    Advance(figure, 3, 0.5f);
    EXPECT_THAT(calls, ElementsAre("first"));
    Advance(figure, 20, 0.5f);
    EXPECT_THAT(calls, ElementsAre("first", "second", "third"));
}

TEST_F(AnimationTest, ATotemOnlyAnimatesItsAttack) {
    // The callback runs although no frame is drawn.
    totem.Behit(Direction::Up, Note("unmoved"));
    Advance(totem, 10, 0.1f);
    EXPECT_THAT(calls, ElementsAre("unmoved"));
    EXPECT_THAT(frames, ElementsAre());

    totem.Attack(Direction::Up, Note("cast"));
    Advance(totem, 9, 0.1f);
    EXPECT_THAT(frames, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(calls, ElementsAre("unmoved", "cast"));
}

}  // namespace
}  // namespace quorvane
