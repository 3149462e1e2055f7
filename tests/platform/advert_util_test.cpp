/*
 * Runs the advert and compliance code against a scripted store and advert network, where the test
 * decides when an advert loads, fails, pays or closes. A test starts the services with StartUp,
 * asks for a showing with Play and then acts on the latest advert. Each showing carries its own
 * number, so the list of rewards tells which one paid and how often.
 */
#include "platform/advert_util.h"

#include <gmock/gmock.h>

#include "engine/log.h"
#include "foundation/event_center.h"
#include "platform/store_init_controller.h"
#include "settings.h"
#include "support/game_test.h"
#include "support/scripted_platform.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class AdvertTest : public GameTest {
protected:
    void SetUp() override {
        // Skipping here keeps the test bodies from running at all, as they expect adverts to be
        // shown.
        if (settings::kDevelopment) GTEST_SKIP() << "a development build shows no adverts";
        LogMessageReceived().Connect(*this,
                                     [this](const std::string& line, auto&&...) { log += line + '\n'; });
    }

    static void StartUp() { Root().Attach<StoreInitController>(); }
    bool Play(int reward) {
        // The result tells whether an advert was started; the number is recorded later, when the
        // reward arrives.
        return AdvertUtil::PlayAdvertisement([this, reward] { rewards.push_back(reward); });
    }

    // Both scripts are installed while the fixture is constructed, so they are in place before
    // StartUp attaches the controller that uses them.
    ScriptedStore& store = ScriptedStore::Install();
    ScriptedAdverts& adverts = ScriptedAdverts::Install();
    std::vector<int> rewards;
    std::string log;
};

TEST_F(AdvertTest, StartUpRequestsOneAdvertRelaysVerdictsAndLogsNoSecret) {
    std::vector<int> verdicts;
    EventCenter::AddListener(EventDefine::ComplianceCallback, *this,
                             [&](int code) { verdicts.push_back(code); });
    StartUp();
    store.GiveVerdict(1050);
    store.GiveVerdict(kCompliancePassed);

    EXPECT_THAT(verdicts, ElementsAre(1050, 500));
    // Two verdicts came in, yet one request is all that may have been made.
    EXPECT_THAT(adverts.requested, SizeIs(1));
    EXPECT_THAT(log, HasSubstr("初始化完毕 | Time: "));
    for (const auto secret :
         {settings::kStoreClientId, settings::kStoreClientToken, settings::kAdvertMediaKey}) {
        EXPECT_THAT(log, Not(HasSubstr(std::string(secret))));
    }
}

TEST_F(AdvertTest, OnlyAVerifiedRewardPaysAndOnlyOnce) {
    StartUp();
    ASSERT_TRUE(Play(1));
    // A reward that fails verification must not use up the showing, because the verified one after
    // it still pays.
    adverts.Latest().Reward(false);
    EXPECT_THAT(rewards, IsEmpty());
    adverts.Latest().Reward();
    adverts.Latest().Reward();
    EXPECT_THAT(rewards, ElementsAre(1));
}

TEST_F(AdvertTest, ClosingRequestsTheNextAdvertAndALateRewardPaysItsOwnShowing) {
    StartUp();
    ASSERT_TRUE(Play(1));
    // Kept as a reference because Latest() means another advert once the next one is requested.
    ScriptedAd& first = adverts.Latest();
    first.Close();
    EXPECT_TRUE(first.disposed);

    ASSERT_TRUE(Play(2));
    // The reward arrives after the advert was closed and while another is showing. It must record
    // 1, the number of its own showing, and leave the second showing still to be paid.
    first.Reward();
    EXPECT_THAT(rewards, ElementsAre(1));
    adverts.Latest().WatchToEnd();
    EXPECT_THAT(rewards, ElementsAre(1, 2));
}

TEST_F(AdvertTest, PlayWaitsForALoadingAdvertAndReplacesAFailedOne) {
    adverts.loadsAtOnce = false;
    StartUp();
    EXPECT_FALSE(Play(1));
    adverts.Latest().FailLoading(7, "no fill");
    EXPECT_THAT(log, HasSubstr("RewardVideoAdLoadListener--error--code----7,message----no fill"));
    // The failure alone requests nothing; a replacement waits until someone wants to play.
    EXPECT_THAT(adverts.requested, SizeIs(1));

    // These two calls together make one more request, not two, since the replacement is still
    // loading when the second asks. Refused calls also leave no reward behind, so in the end 4
    // stands alone.
    EXPECT_FALSE(Play(2));
    EXPECT_FALSE(Play(3));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("未加载好视频,无法播放!")));
    EXPECT_THAT(adverts.requested, SizeIs(2));

    adverts.Latest().FinishLoading();
    ASSERT_TRUE(Play(4));
    adverts.Latest().WatchToEnd();
    EXPECT_THAT(rewards, ElementsAre(4));
}

TEST_F(AdvertTest, ANetworkThatIsDownStopsNothingAndIsTriedAgain) {
    adverts.available = false;
    StartUp();
    EXPECT_FALSE(Play(1));
    // One error comes from start-up and one from the attempt to play, and neither throws.
    EXPECT_THAT(TakeErrors(), SizeIs(2));

    adverts.available = true;
    // Recovery takes one step per call, so the network's return is felt only at the third call,
    // the first that finds an advert loaded.
    EXPECT_FALSE(Play(2)) << "starts the network";
    EXPECT_FALSE(Play(3)) << "requests an advert";
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    ASSERT_TRUE(Play(4));
    adverts.Latest().WatchToEnd();
    EXPECT_THAT(rewards, ElementsAre(4));
}

}  // namespace
}  // namespace quorvane
