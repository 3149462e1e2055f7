/*
 * Follows a journey from its start through experience, runes and random events to its settlement.
 * Start builds the state that the tests change directly, Storage carries it to disk and back, and
 * TeamService::EndJourney moves the loot into the account. The journey and the account are shared
 * objects, so a test of saving must wipe them before it loads.
 */
#include <set>

#include "account_fixture.h"
#include "foundation/event_center.h"
#include "gamedata/records/game_record.h"
#include "gamedata/records/journey_record.h"
#include "gamedata/records/storage.h"
#include "gamedata/team_service.h"

namespace quorvane {
namespace {

using ::testing::ElementsAre;

class JourneyTest : public AccountTest {
protected:
    JourneyTest() { Start(3); }

    /// A journey with its first page laid out, as the map would do it.
    void Start(int difficulty) {
        TeamService::StartNewJourney(difficulty, {"铁戟", "澄星", "砚秋"});
        for (int i = 0; i < JourneyDataHolder::kGridCount; ++i)
            journey.dicMapGridType[i] = MapGridType::NormalMonster;
    }

    // The index is a place in the party as it stands now, so it may mean another hero after
    // SortRoles.
    RoleStatus& Member(std::size_t index) { return journey.roleList[index]->roleStatus; }

    std::vector<std::string> PartyNames() const {
        std::vector<std::string> names;
        for (const auto& role : journey.roleList) names.push_back(role->name);
        return names;
    }
};

TEST_F(JourneyTest, ANewJourneyReplacesTheOldOneWhole) {
    journey.AddExp(500);
    journey.AddNewRune(Rune::GetNewRune(2));
    Storage::SaveJourneyAsJsonToFile();
    account.teamLevel = 10;
    // teamLevel was set directly, so the rewards must be recomputed here for the new journey to
    // start with them.
    account.LoadTeamProperty();

    Start(2);
    // Starting anew must also remove the record saved above, or a restart would bring the old
    // journey back.
    EXPECT_FALSE(Storage::LoadJourneyJsonFromFile());
    EXPECT_THAT(PartyNames(), ElementsAre("铁戟", "澄星", "砚秋"));
    EXPECT_EQ(journey.captain, journey.roleList[0]);
    EXPECT_EQ(std::tuple(journey.journeyLevel, journey.currentMap, journey.maxMap, journey.level),
              std::tuple(2, 1, 10, 1));
    EXPECT_EQ(journey.gold, 20);
    EXPECT_EQ(journey.goldGetPercent, 50);
    EXPECT_TRUE(journey.unEquipedRunes.empty());

    EXPECT_THROW(TeamService::StartNewJourney(1, {}), std::invalid_argument);
    // The refused start, with an empty party, left the running journey at difficulty 2 as it was.
    EXPECT_EQ(journey.journeyLevel, 2);
}

TEST_F(JourneyTest, ExperienceLevelsAndRestoresTheParty) {
    // Owns the listener, which therefore ends with this test and cannot outlive the counter it
    // captures.
    const Tracked header;
    int refreshes = 0;
    EventCenter::AddListener(EventDefine::RefreshScoreRecord, header, [&] { ++refreshes; });
    Member(0).runeArray[0] = MakeRune(1, {"BaiHu"}, {600015});
    Member(0).curHP = Member(0).curEnergy = Member(1).curEnergy = 7;

    EXPECT_EQ(journey.AddExp(99), 1);
    EXPECT_EQ(Member(0).curHP, 7);
    // AddExp returns the level reached. 99 + 201 = 300 pays 100 for level 2 and 120 for level 3,
    // leaving 80, less than the 144 needed next.
    EXPECT_EQ(journey.AddExp(201), 3);
    EXPECT_EQ(journey.exp, 80);
    EXPECT_EQ(journey.roleList[2]->skillLeft, 2);
    // Health is refilled to the new maximum: 190 at the start, 19 for each of the two levels, and
    // 15 from the rune in the first slot.
    EXPECT_EQ(Member(0).curHP, 190 + 2 * 19 + 15);
    EXPECT_EQ(Member(0).curEnergy, 7) << "anger is kept";
    EXPECT_EQ(Member(1).curEnergy, 100);
    EXPECT_EQ(refreshes, 2);

    journey.level = 0;
    for (const int need : {100, 120, 144, 172, 207, 248, 298, 358, 429, 515}) {
        // Raised before each check, so the table covers levels 1 to 10. Each need is 100 *
        // 1.2^(level - 1) rounded down: 172.8 gives 172 at level 4.
        ++journey.level;
        EXPECT_EQ(journey.GetNextExp(), need);
    }
}

TEST_F(JourneyTest, SpareRunesStayInOrderAndEffectsAreCountedByOccurrence) {
    const RuneList runes = {MakeRune(3, {"BaiHu", "BaiHu"}), MakeRune(5, {"PiXiu"}), MakeRune(3, {"MoLong"}),
                            MakeRune(0, {"MoLong"})};
    for (const auto& rune : runes) journey.AddNewRune(rune);
    // Higher quality comes first, and among equals the rune added later: runes[2] stands before
    // runes[0], both of quality 3.
    EXPECT_THAT(journey.unEquipedRunes, ElementsAre(runes[1], runes[2], runes[0], runes[3]));

    journey.RemoveRune(journey.unEquipedRunes[3]);
    Member(1).runeArray[2] = MakeRune(0, {"BaiHu"});
    journey.runeForBuyList = {MakeRune(0, {"MoLong"})};
    // BaiHu counts twice from one spare rune and once from the rune Member(1) wears. MoLong counts
    // once: the removed rune and the one merely offered for sale are left out.
    EXPECT_THAT(journey.GetAllRuneEffects(),
                ElementsAre(RuneEffectCount{Effect("BaiHu"), 3}, RuneEffectCount{Effect("PiXiu"), 1},
                            RuneEffectCount{Effect("MoLong"), 1}));
}

TEST_F(JourneyTest, ThePartyIsSortedFrontRowFirst) {
    Member(1).pos = {3, 1, 0};
    Member(2).pos = {0, 1, 0};
    journey.SortRoles();
    // The expected order follows the positions, not the order in which the heroes were chosen.
    EXPECT_THAT(PartyNames(), ElementsAre("砚秋", "澄星", "铁戟"));
}

TEST_F(JourneyTest, EventsAreDrawnWithinTheirRanges) {
    // At difficulty 3 the first battle pays 23 experience, and 16 gold, 5.7 diamonds and 1.7 pieces give or
    // take a fifth.
    using Kind = JourneyEventType;
    // The rewards run from 1.5 to 3 times a battle's pay, rounded down. Exp is 23 * 1.5 = 34.5 to
    // 69; Gold is 12.8 * 1.5 = 19.2 to 19.2 * 3 = 57.6.
    const std::map<Kind, std::pair<int, int>> ranges = {
        {Kind::Skill, {1, 3}},    {Kind::Exp, {34, 69}},   {Kind::Gold, {19, 57}}, {Kind::Piece, {2, 6}},
        {Kind::Diamond, {6, 20}}, {Kind::Recover, {0, 0}}, {Kind::Rune, {3, 5}},   {Kind::Main, {6, 15}},
        {Kind::Spd, {6, 15}},     {Kind::Def, {3, 7}},     {Kind::Mgr, {3, 7}},    {Kind::MaxHP, {30, 90}}};
    std::set<std::string> texts;
    for (int draw = 0; draw < 1600; ++draw) {
        const int type = draw % JourneyEvent::kDrawTypes;
        const JourneyEvent event = JourneyEvent::GetRandomJourneyEvent(type);
        // Kinds numbered 7 and above share draw type 7, which picks among them.
        ASSERT_EQ(std::min(static_cast<int>(event.eventType), 7), type);
        ASSERT_THAT(event.val, Between(ranges.at(event.eventType).first, ranges.at(event.eventType).second))
            << type;
        ASSERT_EQ(JourneyEvent::IntToJourneyEvent(event.ToInt()), event);
        // With the value fixed at 4, the texts differ only by kind, so the count below shows that
        // every kind was drawn and has its own text.
        texts.insert(JourneyEvent{event.eventType, 4}.GetDesc());
    }
    EXPECT_EQ(texts.size(), ranges.size());
    EXPECT_TRUE(texts.contains("随机获取一个4级符文"));
}

TEST_F(JourneyTest, AJourneySurvivesARestartAndPaysWhenSettled) {
    journey.AddExp(250);
    journey.AddNewRune(Rune::GetNewRune(6));
    journey.diamondCount = 7;
    journey.figurePieces["砚秋"] = 5;
    journey.killedBoss = 1;
    const std::string before = ObjectToJson::JourneyDataHolderToJson(journey);
    ASSERT_TRUE(Storage::SaveJourneyAsJsonToFile());

    // Empties the journey in memory, so the comparison below can succeed only from the file.
    JourneyDataHolder::Init();
    ASSERT_TRUE(Storage::LoadJourneyJsonFromFile());
    EXPECT_EQ(ObjectToJson::JourneyDataHolderToJson(journey), before);

    ASSERT_TRUE(TeamService::EndJourney(true));
    EXPECT_EQ(journey.maxMap, 0);
    EXPECT_FALSE(Storage::LoadJourneyJsonFromFile());

    // Wiping the account shows that the loot was saved, not just added in memory.
    account = {};
    ASSERT_TRUE(TeamService::LoadGame());
    // Both amounts fit a factor of 1.6 with one boss killed: 7 gives 11.2, rounded down to 11, and
    // 5 gives 8. Without a boss, the last test pays 7 for 7.
    EXPECT_EQ(std::tuple(account.diamond, Hero("砚秋").piece, account.maxJourneyLevel), std::tuple(11, 8, 3));
}

TEST_F(JourneyTest, OnlyASuccessAboveTheBestUnlocksADifficulty) {
    account.maxJourneyLevel = 2;
    journey.diamondCount = 10;
    journey.finalAdWatchTimes = 2;
    TeamService::EndJourney(false);
    // Even a failed journey pays: 10 diamonds, plus the same again for each of the two
    // finalAdWatchTimes.
    EXPECT_EQ(account.diamond, 30);
    EXPECT_EQ(account.maxJourneyLevel, 2);

    Start(1);
    TeamService::EndJourney(true);
    EXPECT_EQ(account.maxJourneyLevel, 2);
}

TEST_F(JourneyTest, LootThatCannotBeSavedStaysWithTheJourney) {
    journey.diamondCount = 7;
    journey.figurePieces["砚秋"] = 5;
    Storage::SaveJourneyAsJsonToFile();
    const std::string before = ObjectToJson::GameDataHolderToJson();
    {
        // The limit holds for the whole process, so it must end with this block before the second
        // attempt to save.
        const FullDisk full;
        EXPECT_FALSE(TeamService::EndJourney(true));
    }
    ExpectFailedSave("game.txt");
    // The loot had to be taken back out of the account in memory; otherwise the next attempt would
    // pay it twice and give 14 diamonds instead of 7.
    EXPECT_EQ(ObjectToJson::GameDataHolderToJson(), before);
    EXPECT_TRUE(std::filesystem::exists(JourneyFile()));

    EXPECT_TRUE(TeamService::EndJourney(true));
    EXPECT_EQ(account.diamond, 7);
}

}  // namespace
}  // namespace quorvane
