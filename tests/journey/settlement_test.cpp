/*
 * Follows a journey from the loot box to the final payment into the account. Tests end the journey
 * early, optionally raise the multiplier with bosses or adverts, and press the end button until
 * the loot is paid. The multiplier starts at 1, and with anything above that the first press only
 * shows the multiplied loot and the second pays it. Scripted adverts let a test decide when, or
 * whether, a reward arrives, including after the journey it was meant for is over.
 */
#include "foundation/user_folder.h"
#include "gamedata/game_data_holder.h"
#include "gamedata/records/storage.h"
#include "map_fixture.h"
#include "platform/advert_util.h"
#include "support/scripted_platform.h"

namespace quorvane {
namespace {

using ::testing::ElementsAre;

class SettlementTest : public MapTest {
protected:
    SettlementTest() {
        Journey().diamondCount = 7;
        Journey().figurePieces["澄星"] = 3;
        AdvertUtil::Init();
    }

    static GameDataHolder& Account() { return GameDataHolder::GetInstance(); }

    void EndEarly() { Press({"BtnOpenBox", "BtnEndJourney", "BtnConfirm"}); }

    /// Its reward is left to the test.
    ScriptedAd& StartAdvert() {
        AdvertUtil::LoadAdvertisement();
        // Taken before the press, so the test keeps hold of the advert loaded here whatever the
        // press does next.
        ScriptedAd& advert = adverts.Latest();
        host.Press("BtnAd");
        return advert;
    }

    // Member initialisers run before the constructor's body, so the scripted adverts are installed
    // by the time Init is called.
    ScriptedAdverts& adverts = ScriptedAdverts::Install();
};

TEST_F(SettlementTest, TheBoxPagesThroughThePiecesAndExplainsItsMultiplier) {
    Journey().killedBoss = 1;
    for (const std::string_view name : GameDataHolder::kFigureNames) Journey().figurePieces[name] += 1;
    host.Press("BtnOpenBox");
    EXPECT_EQ(TextOf("TxtTimes"), "当前倍数：1.5");
    EXPECT_EQ(TextOf("TxtDiamond"), "x 7");
    EXPECT_THAT(TextsIn(Shown("Piece0")), ElementsAre("澄星", "x 4"));
    EXPECT_FALSE(IsShown("ImgUpArrow"));

    host.Press("ImgDownArrow");
    EXPECT_THAT(TextsIn(Shown("Piece4")), ElementsAre("闻笙", "x 1"));
    // The second page ends with its fifth entry, so there is nothing further to page to.
    EXPECT_FALSE(IsShown("Piece5"));
    EXPECT_FALSE(IsShown("ImgDownArrow"));

    host.Press("BtnTimesHelp");
    EXPECT_EQ(ReadNotice(), "击杀1个Boss，倍数+0.5");
    Press({"BtnEndJourney", "BtnCancel", "JourneyBoxPanel/BtnClose"});
    EXPECT_FALSE(Journey().showJourneyResult);
}

TEST_F(SettlementTest, PlainLootIsPaidAtOnePressEvenWithAStopLeftOpen) {
    LandOn(MapGridType::Tavern);
    EndEarly();
    RestartAndContinue();
    EXPECT_FALSE(IsShown("TavernPanel"));
    EXPECT_EQ(TextOf("JourneyResultPanel/TxtTitle"), "冒险收获结算");
    EXPECT_EQ(TextOf("TxtTimes"), "收获倍数：1");

    host.Press("BtnEndJourney");
    EXPECT_EQ(Account().diamond, 7);
    EXPECT_EQ(Account().maxJourneyLevel, 0);
    EXPECT_FALSE(IsShown("JourneyResultPanel"));
    EXPECT_FALSE(IsShown("JourneyPanel"));
    EXPECT_FALSE(Storage::LoadJourneyJsonFromFile());
}

TEST_F(SettlementTest, MultipliedLootIsShownBeforeItIsPaid) {
    Journey().killedBoss = 1;
    EndEarly();
    EXPECT_EQ(TextOf("TxtDiamond"), "x 7 x 1.5");
    host.Press("BtnEndJourney");
    // Halves go up: 7 x 1.5 = 10.5 becomes 11, and 3 x 1.5 = 4.5 becomes 5.
    EXPECT_EQ(TextOf("TxtDiamond"), "x 11");
    EXPECT_EQ(TextOf("Piece0/TxtPiece"), "x 5");
    EXPECT_EQ(Account().diamond, 0);
    host.Press("BtnEndJourney");
    EXPECT_EQ(Account().diamond, 11);
    EXPECT_EQ(Account().RequireFigure("澄星").piece, 5);
}

TEST_F(SettlementTest, ThreeAdvertsCountAndNoMore) {
    EndEarly();
    adverts.loadsAtOnce = false;
    StartAdvert();
    EXPECT_THAT(Tips(), ElementsAre("广告加载中，请稍后重试"));

    adverts.loadsAtOnce = true;
    // Left unrewarded until three others have been watched; its reward is then the fourth and must
    // not count.
    ScriptedAd& slow = StartAdvert();
    StartAdvert().WatchToEnd();
    EXPECT_EQ(TextOf("AreaAd/TxtDesc"), "观看广告，获取额外战利品(剩余2次)");
    EXPECT_EQ(TextOf("TxtDiamond"), "x 7 x 2");
    StartAdvert().WatchToEnd();
    StartAdvert().WatchToEnd();
    slow.Reward();
    EXPECT_FALSE(StartAdvert().shown);
    EXPECT_THAT(Tips(), ElementsAre("最多观看3次广告"));

    RestartAndContinue();
    EXPECT_EQ(TextOf("AreaAd/TxtDesc"), "已观看3次广告，战利品倍数+3");
    host.Press("BtnTimesHelp");
    EXPECT_EQ(ReadNotice(), "击杀0个Boss，观看3次广告，倍数 + 3");
}

TEST_F(SettlementTest, ARewardThatComesAfterTheSettlementCountsForNoJourney) {
    EndEarly();
    ScriptedAd& late = StartAdvert();
    ScriptedAd& later = StartAdvert();
    host.Press("BtnEndJourney");
    late.Reward();
    // A late reward that saved the journey would bring back the record that settling has just
    // removed.
    EXPECT_FALSE(std::filesystem::exists(JourneyRecordPath("tester")));

    SetParty({"铁戟"});
    Begin();
    EndEarly();
    later.Reward();
    EXPECT_EQ(Journey().finalAdWatchTimes, 0);
}

TEST_F(SettlementTest, TheResultStaysWhileTheAccountCannotBeSaved) {
    EndEarly();
    // Puts a non-empty directory where the record file belongs, so writing it fails.
    std::filesystem::create_directories(GameRecordPath("tester") / "obstacle");
    host.Press("BtnEndJourney");
    EXPECT_EQ(TakeErrors().size(), 1U);

    std::filesystem::remove_all(GameRecordPath("tester"));
    host.Press("BtnEndJourney");
    // 7 and not 14: the failed attempt must not leave its payment behind to be added to this one.
    EXPECT_EQ(Account().diamond, 7);
}

}  // namespace
}  // namespace quorvane
