/*
 * Runs the built-in platform that takes the place of a store, a server and an advert network, and
 * uses it through the same interfaces as the game. Tasks are run to their end by the host, and
 * frames pass only when a test steps it. That lets the tests tell apart what happens at once, on a
 * later frame or after some seconds.
 */
#include "platform/local/local_platform.h"

#include <gmock/gmock.h>

#include "foundation/event_center.h"
#include "gamedata/team_service.h"
#include "platform/advert_util.h"
#include "platform/platform.h"
#include "platform/store_init_controller.h"
#include "settings.h"
#include "support/game_test.h"
#include "support/run_task.h"

namespace quorvane {
namespace {

using namespace std::chrono_literals;

class LocalPlatformTest : public GameTest {
protected:
    LocalPlatformTest() { StartUp(); }

    void StartUp() {
        // A button that fills the screen below the platform's own nodes. Whether it can be pressed
        // shows if something modal lies above it.
        Root().Add("Beneath", Fill()).onClick = [] {};
        UseLocalPlatform(Root());
        Root().Attach<StoreInitController>();
        host.Step();
    }

    // Fetched at each call, because StartUp installs the platform anew after a relaunch.
    static Store& TheStore() { return *Platform::GetInstance().store; }
    std::string SignIn() { return RunTask(host, TheStore().SignIn({"basic_info"})).unionId; }
    bool IsSignedIn() { return RunTask(host, TheStore().GetCurrentAccount()).has_value(); }
};

TEST_F(LocalPlatformTest, TheAccountOutlastsSigningOutAndTheRun) {
    EXPECT_FALSE(IsSignedIn());
    const std::string unionId = SignIn();
    EXPECT_NE(unionId, "");
    EXPECT_TRUE(IsSignedIn());
    TheStore().SignOut();
    EXPECT_FALSE(IsSignedIn());
    EXPECT_EQ(SignIn(), unionId);

    // The relaunch needs a new StartUp before the store can be used. The same ID afterwards shows
    // that it was kept outside the running game.
    Relaunch();
    StartUp();
    EXPECT_EQ(SignIn(), unionId);
}

TEST_F(LocalPlatformTest, TheVerdictPassesOnALaterFrame) {
    int verdict = 0;
    EventCenter::AddListener(EventDefine::ComplianceCallback, *this, [&](int code) { verdict = code; });
    TheStore().StartCompliance(SignIn());
    // Still zero, so the caller of StartCompliance is never called back from within its own call.
    EXPECT_EQ(verdict, 0);
    host.Step();
    EXPECT_EQ(verdict, 500);
}

TEST_F(LocalPlatformTest, TheServerTellsTheHostsTime) {
    if (!settings::kServerHost.empty()) GTEST_SKIP() << "this build has a server elsewhere";
    const std::int64_t before = RunTask(host, TeamService::GetServerTimeMills());
    // Only the host's clock jumps, so the exact difference of 28,800,000 ms shows that the server
    // reads that clock and not the real one.
    host.SkipTime(8h);
    EXPECT_EQ(RunTask(host, TeamService::GetServerTimeMills()) - before, 8 * 3'600'000);
}

TEST_F(LocalPlatformTest, TheAdvertCardIsModalAndPaysAfterThreeSecondsUnlessSkipped) {
    if (settings::kDevelopment) GTEST_SKIP() << "a development build shows no adverts";
    int paid = 0;
    const auto play = [&] { return AdvertUtil::PlayAdvertisement([&] { ++paid; }); };

    ASSERT_TRUE(play());
    EXPECT_FALSE(play()) << "one is showing";
    EXPECT_FALSE(host.TryPress("Beneath"));
    host.Press("AdvertCard/BtnSkip");
    EXPECT_FALSE(IsShown("AdvertCard"));
    // Longer than the whole countdown, so a timer that went on after skipping would have paid by
    // now.
    host.StepFor(4);
    EXPECT_EQ(paid, 0);

    ASSERT_TRUE(play());
    // A tenth of a second is left and is shown as 1, so the countdown rounds up and does not reach
    // 0 before the reward. The next 0.2 seconds cross the three-second mark.
    host.StepFor(2.9f);
    EXPECT_EQ(TextOf("BarCountdown/TxtValue"), "1 秒后获得奖励");
    EXPECT_EQ(paid, 0);
    host.StepFor(0.2f);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(host.TryPress("Beneath"));
    EXPECT_TRUE(play());
}

}  // namespace
}  // namespace quorvane
