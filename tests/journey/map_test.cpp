/*
 * Plays the journey map through its screen: the tests press buttons, let the die fall and look at
 * what is shown and at the journey's state. Battles are not fought; the encounter is taken from
 * the message queue and a victory is written back by hand. Many tests restart and continue in the
 * middle of something, since the saved record alone must bring the player back to the same point.
 */
#include <fmt/format.h>

#include <set>

#include "foundation/catalogues.h"
#include "foundation/user_folder.h"
#include "journey/journey_map_service.h"
#include "look/widgets.h"
#include "map_fixture.h"

namespace quorvane {
namespace {

using enum MapGridType;
using ::testing::Contains;

TEST_F(MapTest, EveryPageFollowsThePlanAndNeverRepeatsAFacility) {
    const std::set facilities{Rebirth, RuneShop, Tavern, Trainer};
    const std::map<MapGridType, char> letters{{Blank, '.'},
                                              {NormalMonster, 'm'},
                                              {MapGridType::JourneyEvent, '?'},
                                              {Town, 'T'},
                                              {BossMonster, 'B'}};
    std::set<MapGridType> seen;
    for (int page = 1; page <= 10; ++page) {
        Begin(page);
        std::string plan;
        MapGridType previous = Blank;
        // Builds one character per cell, 23 in all from 0 to 22, with F for any facility.
        // letters.at throws on a kind that has no place in the plan.
        for (const auto& [cell, type] : Journey().dicMapGridType) {
            plan += facilities.contains(type) ? 'F' : letters.at(type);
            if (plan.back() != 'F') continue;
            // Compares with the last facility on the road, skipping the cells between them, so two
            // in succession must differ even when monsters lie in between.
            EXPECT_NE(std::exchange(previous, type), type) << "cell " << cell;
            seen.insert(type);
        }
        // Pages 4, 7 and 10 end with a boss and the others with a town.
        const char last = "TTTBTTBTTB"[page - 1];
        EXPECT_EQ(plan, fmt::format(".FmmmFm?mFmmmF?mmFmmmF{}", last));
    }
    EXPECT_EQ(seen, facilities);

    host.Step();
    EXPECT_EQ(Shown("MapMask").Children().size(), 23U);
    // The loop stopped at page 10, so the last cell on the screen carries the boss.
    EXPECT_EQ(Shown<Image>("Grid22/ImgIcon").sprite, VarsManager::BossMonster);
}

TEST_F(MapTest, TheRoadWindsUpThePage) {
    // The road runs five cells to the right, climbs through a single cell, runs five back to the
    // left, and so on. That makes four rows of five and three single cells between them, 23
    // together.
    const std::pair<int, Cell> kPlaces[] = {{0, {0, 0}},  {4, {4, 0}},  {5, {4, 1}},  {6, {4, 2}},
                                            {10, {0, 2}}, {11, {0, 3}}, {12, {0, 4}}, {16, {4, 4}},
                                            {17, {4, 5}}, {18, {4, 6}}, {22, {0, 6}}};
    for (const auto& [cell, place] : kPlaces) EXPECT_EQ(JourneyMapService::GridPlace(cell), place) << cell;
    // Cell 18 lies in the top right corner of the grid, so its corner meeting the map's shows that
    // the grid fills the map to that edge.
    EXPECT_NEAR(Shown("Grid18").ScreenRect().Max().x, Shown("JourneyMap").ScreenRect().Max().x, 0.01f);
    EXPECT_NEAR(Shown("Grid18").ScreenRect().Max().y, Shown("JourneyMap").ScreenRect().Max().y, 0.01f);
}

TEST_F(MapTest, TheHeaderTheCaptainAndTheDieAreThereFromTheFirstFrame) {
    Journey().ChangeGold(36);
    for (const char* text : {"Level.1", "难度:1", "136", "1/10"}) {
        EXPECT_THAT(TextsIn(Shown("ScoreRecord")), Contains(text));
    }
    EXPECT_TRUE(Shown<Image>("Captain").sprite);
    EXPECT_TRUE(Shown<Button>("BtnRollDice").glyph.sprite);
    EXPECT_FALSE(IsShown("ImgRedDot"));
}

TEST_F(MapTest, TheCaptainWalksWhatTheDieShowsButNotPastTheLastCell) {
    std::set<int> faces;
    for (int round = 0; round < 40; ++round) {
        // Even rounds start at cell 0, where any face fits on the road. Odd rounds start at 19,
        // where a 5 would lead to 24 and must stop at 22.
        const int from = round % 2 == 0 ? 0 : 19;
        Begin();
        Pave(Town);
        Journey().currentGridIndex = from;
        Roll();
        // The frames of the die's picture count from 0, so the face is one more.
        const int face = Shown<Button>("BtnRollDice").glyph.sprite.frame + 1;
        const int cell = std::min(from + face, kLastCell);
        EXPECT_EQ(Journey().currentGridIndex, cell);
        EXPECT_TRUE(
            Shown(fmt::format("Grid{}", cell)).ScreenRect().Contains(Shown("Captain").WorldPosition()));
        faces.insert(face);
    }
    EXPECT_EQ(faces, (std::set{1, 2, 3, 4, 5, 6}));
}

TEST_F(MapTest, OnlyTheTeamButtonWorksUnderWayAndOnlyOnceTheDieHasFallen) {
    Pave(Town);
    Press({"BtnRollDice", "BtnTeamDetail", "BtnOpenBox", "BtnReturn"});
    EXPECT_THAT(TextsIn(Shown("JourneyPopUpPanel")), ::testing::IsEmpty());

    // The captain moves cell by cell, so the index passes through 1 whatever the die shows. From
    // there the die has fallen and the captain is still under way.
    ASSERT_TRUE(host.StepUntil([] { return Journey().currentGridIndex == 1; }));
    Press({"BtnRollDice", "BtnOpenBox", "BtnReturn", "BtnTeamDetail"});
    EXPECT_TRUE(IsShown("TeamDetailPanel"));
    EXPECT_FALSE(IsShown("JourneyBoxPanel"));

    AwaitLanding();
    const int cell = Journey().currentGridIndex;
    // The stop he has landed on is still open, so a further roll has no effect until it is dealt
    // with.
    host.Press("BtnRollDice");
    host.StepFor(5);
    EXPECT_EQ(Journey().currentGridIndex, cell);
}

TEST_F(MapTest, TheDieIsDeadWhileTheBoxIsOpenAndOnceTheJourneyHasEnded) {
    const auto rollMoves = [this] {
        // Calls the handler directly, because a panel lying over the button could stop a press and
        // hide whether the handler itself refuses.
        Shown("BtnRollDice").onClick();
        host.StepFor(2);
        return Journey().currentGridIndex != 0;
    };
    host.Press("BtnOpenBox");
    EXPECT_FALSE(rollMoves());
    Press({"BtnEndJourney", "BtnConfirm"});
    EXPECT_FALSE(rollMoves());
    EXPECT_FALSE(host.TryPress("BtnReturn"));
}

TEST_F(MapTest, ABattleClosesTheSheetsAndTheQuestionAndKeepsItsEncounterOverARestart) {
    Pave(NormalMonster);
    host.Press("BtnRollDice");
    ASSERT_TRUE(host.StepUntil([] { return Journey().currentGridIndex == 1; }));
    // Leaves a sheet and a question open while the captain walks on, so that the battle has
    // something to close.
    Press({"BtnTeamDetail", "RoleAbstract2/BtnDelete"});
    ASSERT_TRUE(IsShown("ConfirmPanel"));
    AwaitLanding();
    for (const char* panel : {"ConfirmPanel", "TeamDetailPanel", "JourneyPanel"})
        EXPECT_FALSE(IsShown(panel));

    const auto encounter = TakeBattle();
    ASSERT_NE(encounter, nullptr);
    const EnemyGroupWeights weights = Journey().dicEnemyGroupProbabilitys;
    RestartAndContinue();
    const auto again = TakeBattle();
    ASSERT_NE(again, nullptr);
    // Compares names, as the encounter is built anew after the restart. The unchanged weights show
    // that continuing did not draw again.
    EXPECT_EQ(again->GetName(), encounter->GetName());
    EXPECT_EQ(Journey().dicEnemyGroupProbabilitys, weights);

    Journey().AddExp(100);
    WinBattle();
    EXPECT_TRUE(IsShown("ImgRedDot"));
    RestartAndContinue();
    // The victory is part of the saved record, so the same cell does not send its battle a second
    // time.
    EXPECT_EQ(TakeBattle(), nullptr);
    EXPECT_EQ(TextOf("ScoreRecord/TxtLevel"), "Level.2");
}

TEST_F(MapTest, RebirthRestoresLifeAndManaOnceItIsAcknowledged) {
    RoleStatus& tank = Hero(0).roleStatus;
    RoleStatus& mage = Hero(1).roleStatus;
    tank.curHP = mage.curHP = tank.curEnergy = mage.curEnergy = 1;
    LandOn(Rebirth);
    // Landing alone heals nobody; the effect waits until the notice has been read.
    EXPECT_EQ(tank.curHP, 1);
    EXPECT_EQ(ReadNotice(), "所有队员的状态已经恢复！");
    EXPECT_EQ(tank.curHP, tank.GetMaxHP());
    // Anger is left at 1, while the mage's mana is filled.
    EXPECT_EQ(tank.curEnergy, 1);
    EXPECT_EQ(mage.curEnergy, mage.GetMaxEnergy());
    EXPECT_FALSE(Journey().eventProcessing);
}

TEST_F(MapTest, ATownLeadsThroughItsFacilityToTheRoadsAndTheNextPage) {
    ReachEndOfPage(1);
    Press({"ImgChoiceTavern/BtnChoose"});
    RestartAndContinue();
    // The chosen facility is saved as the current stop, so the restart leads into the tavern and
    // not back to the town.
    EXPECT_FALSE(IsShown("TownPanel"));
    Press({"TavernPanel/BtnClose"});

    std::set<std::string> seen;
    // Each restart draws the three ways afresh. They must differ within one opening, and over
    // twelve openings all five kinds should appear.
    for (int opening = 0; opening < 12; ++opening) {
        RestartAndContinue();
        const std::set ways{TextOf("ImgWay1/TxtDesc"), TextOf("ImgWay2/TxtDesc"), TextOf("ImgWay3/TxtDesc")};
        EXPECT_EQ(ways.size(), 3U);
        seen.insert(ways.begin(), ways.end());
    }
    EXPECT_EQ(seen.size(), 5U);

    Press({"ImgWay1/BtnChoose", "BtnCancel"});
    EXPECT_EQ(Journey().currentMap, 1);
    // Read before the press, since the choice takes the panel away and the text is needed for the
    // comparison below.
    const std::string way = TextOf("ImgWay2/TxtDesc");
    Press({"ImgWay2/BtnChoose", "BtnConfirm"});
    RestartAndContinue();
    EXPECT_THAT(way, ::testing::HasSubstr(fmt::format("难度{}", static_cast<int>(Journey().mapSafety))));
    EXPECT_EQ(TextOf("TxtMap"), "2/10");
    EXPECT_EQ(Journey().currentGridIndex, 0);
    EXPECT_EQ(Journey().dicMapGridType.at(kLastCell), Town);
    EXPECT_FALSE(Journey().eventProcessing);
}

TEST_F(MapTest, TheBossComesAfterTheTownsFacilityAndOnlyOnce) {
    ReachEndOfPage(4);
    Press({"BtnReturn"});
    // Going to the camp and back must not skip the town and set off the boss early.
    Continue();
    EXPECT_EQ(TakeBattle(), nullptr);
    EXPECT_EQ(TextOf("TownPanel/TxtTip"), "在迎击BOSS之前，可以在城镇中补给一番");

    Press({"ImgChoiceRebirth/BtnChoose"});
    // The boss has to wait until the notice is acknowledged, even when a restart falls in between.
    // After that, the restart below must bring the battle.
    RestartAndContinue();
    EXPECT_EQ(TakeBattle(), nullptr);
    ReadNotice();
    RestartAndContinue();
    const auto boss = TakeBattle();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->IsBoss());

    WinBattle();
    RestartAndContinue();
    EXPECT_EQ(TakeBattle(), nullptr);
    EXPECT_TRUE(IsShown("WayChoosePanel"));
}

TEST_F(MapTest, TheLastBossEndsTheJourneyInSuccessAndADefeatOpensNothingMore) {
    ReachEndOfPage(10);
    Press({"ImgChoiceRebirth/BtnChoose", "BtnContinue"});
    ASSERT_NE(TakeBattle(), nullptr);

    // Marks the journey as lost by hand. Returning to the map in that state may neither send a
    // battle nor count as a success.
    Journey().showJourneyResult = true;
    EventCenter::Broadcast(EventDefine::ReturnToJourneyMap);
    EXPECT_EQ(TakeBattle(), nullptr);
    EXPECT_FALSE(Journey().journeySuccess);

    Journey().showJourneyResult = false;
    WinBattle();
    EXPECT_FALSE(IsShown("WayChoosePanel"));
    // The success is saved with the record, so the result panel comes up again after a restart.
    RestartAndContinue();
    EXPECT_EQ(TextOf("JourneyResultPanel/TxtTitle"), "恭喜完成冒险");
}

/// With its folder out of reach every write of the record fails, and so leaves one line in the log.
TEST_F(MapTest, EachTransitionAtThePagesEndIsOneWrite) {
    ReachEndOfPage(7);
    std::filesystem::remove_all(UserFolder("tester"));
    // A link to nowhere takes the folder's place after the party has arrived, so the writes made
    // on the way there still succeeded and are not counted. One write per transition means that no
    // restart can find the journey halfway between two stops.
    std::filesystem::create_symlink("nowhere", UserFolder("tester"));
    const auto expectOneWrite = [this](const char* transition) {
        // TakeErrors empties the list as it returns it, so each count covers a single transition.
        EXPECT_EQ(TakeErrors().size(), 1U) << transition;
    };

    Press({"ImgChoiceRebirth/BtnChoose"});
    expectOneWrite("town to facility");
    ReadNotice();
    expectOneWrite("facility to boss");
    WinBattle();
    expectOneWrite("boss to roads");
    Press({"ImgWay1/BtnChoose", "BtnConfirm"});
    expectOneWrite("roads to next page");
}

TEST_F(MapTest, EveryStopReopensWithItsOfferAfterARestartOrAVisitToTheCamp) {
    const std::pair<MapGridType, const char*> kStops[] = {
        {Town, "TownPanel"},
        {Tavern, "TavernPanel"},
        {Trainer, "TrainPanel"},
        {RuneShop, "RuneShopPanel"},
        {MapGridType::JourneyEvent, "JourneyEventPanel"},
        {Rebirth, "ConfirmPanel"},
    };
    for (const auto& [type, panel] : kStops) {
        SCOPED_TRACE(panel);
        // A fresh party for each stop keeps what the one before did to the heroes out of this
        // one's offer.
        SetParty({"铁戟", "澄星"});
        Begin();
        LandOn(type);
        const auto offer = [&, this] {
            // The shop's runes are shown after a press on BtnBuy, so this is repeated on each
            // opening before the texts are read.
            if (type == RuneShop) host.Press("BtnBuy");
            return TextsIn(Shown(panel));
        };
        const Texts first = offer();

        RestartAndContinue();
        EXPECT_EQ(offer(), first);
        EXPECT_EQ(Journey().training, type == Trainer);
        // Rebirth is checked over a restart alone; the visit to the camp below is for the other
        // stops.
        if (type == Rebirth) continue;

        host.Press("BtnReturn");
        EXPECT_FALSE(IsShown(panel));
        Continue();
        EXPECT_EQ(offer(), first);
        host.Press("BtnReturn");
    }
}

}  // namespace
}  // namespace quorvane
