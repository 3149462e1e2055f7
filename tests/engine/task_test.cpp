/*
 * Checks when launched coroutines run, how their errors are reported and that they are freed. The
 * tests move time on with host.Step and read what the tasks left in steps or resumed.
 */
#include "engine/tasks/task.h"

#include <gmock/gmock.h>

#include "support/game_test.h"
#include "support/run_task.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using Steps = std::vector<std::string>;

class TaskTest : public GameTest {};

Task<std::unique_ptr<int>> BoxNextFrame(int value) {
    co_await NextFrame();
    if (value < 0) throw std::runtime_error("negative");
    co_return std::make_unique<int>(value);
}

// Takes the name by value, because the coroutine needs it after the wait; steps is a reference and
// must outlive the task.
Task<> Note(Steps& steps, std::string name, int value) {
    steps.push_back(name + " began");
    const std::unique_ptr<int> box = co_await BoxNextFrame(value);
    steps.push_back(name + " got " + std::to_string(*box));
}

// Its copy of the pointer lives as long as the coroutine, so a use count of 1 in the test shows
// that the coroutine is gone.
Task<> Hold(std::shared_ptr<bool> resumed, float seconds) {
    co_await Delay(seconds);
    *resumed = true;
}

Task<> LaunchAnother(Steps& steps) {
    co_await NextFrame();
    Launch(Note(steps, "inner", 1));
}

TEST_F(TaskTest, TasksFromAClickBeginAtOnceAndGoOnInOrderNextFrameThoughOneThrows) {
    Steps steps;
    Root().Add("Button", Fill()).onClick = [&] {
        Launch(Note(steps, "a", 1));
        Launch(Note(steps, "b", -1));
        Launch(Note(steps, "c", 3));
    };
    host.Press("Button");
    EXPECT_THAT(std::exchange(steps, {}), ElementsAre("a began", "b began", "c began"));
    // b fails in this frame before c has its turn; the error is logged and c goes on.
    host.Step();
    EXPECT_THAT(steps, ElementsAre("a got 1", "c got 3"));
    EXPECT_THAT(TakeErrors(), ElementsAre("negative"));
}

TEST_F(TaskTest, ATaskMayLaunchAnother) {
    Steps steps;
    Launch(LaunchAnother(steps));
    host.Step();
    EXPECT_THAT(steps, ElementsAre("inner began"));
    host.Step();
    EXPECT_THAT(steps, ElementsAre("inner began", "inner got 1"));
}

TEST_F(TaskTest, ADelayRunsOnGameTimeAndAnEndedTaskIsFreed) {
    const auto resumed = std::make_shared<bool>();
    Launch(Hold(resumed, 1));
    host.Step(0.75f);
    EXPECT_FALSE(*resumed);
    // 0.75 and 0.25 add up to exactly 1, also as floats.
    host.Step(0.25f);
    EXPECT_TRUE(*resumed);
    EXPECT_EQ(resumed.use_count(), 1);
}

TEST_F(TaskTest, ATaskStillWaitingWhenTheRunEndsIsFreedWithoutResuming) {
    const auto resumed = std::make_shared<bool>();
    Launch(Hold(resumed, 1));
    Relaunch();
    EXPECT_EQ(resumed.use_count(), 1);
    host.Step(2);
    EXPECT_FALSE(*resumed);
}

TEST_F(TaskTest, AOneShotKeepsItsFirstAnswer) {
    const auto error = std::make_exception_ptr(std::range_error("refused"));
    const OneShot<int> given;
    // The first answer stands, be it a value or an error; later ones are ignored, and a wait begun
    // afterwards still yields it.
    given.Give(1);
    given.Give(2);
    given.Fail(error);
    EXPECT_EQ(RunTask(host, given.Wait()), 1);

    const OneShot<int> failed;
    failed.Fail(error);
    failed.Give(1);
    EXPECT_THROW(RunTask(host, failed.Wait()), std::range_error);
}

}  // namespace
}  // namespace quorvane
