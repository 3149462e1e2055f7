/*
 * Checks how encounters follow the journey, in the strength of their members, their rewards and
 * the draw that picks them, and then plays them out in battle. JourneyAt writes the progress into
 * the one shared JourneyDataHolder, so it has to run before whatever depends on it. Draws also
 * change the weights kept there, which is why a test that needs fresh ones calls it again.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "enemies/encounters/encounter_catalogue.h"
#include "enemies/encounters/enemy_group_dispatcher.h"
#include "gamedata/journey_data_holder.h"
#include "support/battle_fixture.h"

namespace quorvane {
namespace {

using namespace EnemyGroupDispatcher;
using enum MapSafety;
using testing::DoubleNear;

struct Progress {
    int level = 1;
    int page = 1;
    int cell = 1;
    MapSafety safety = Perilous;
};

// Rebuilds the draw weights as well, so earlier draws leave no trace in them. Other fields keep
// their values; the reference lets a caller set one more, such as goldGetPercent.
JourneyDataHolder& JourneyAt(const Progress& progress) {
    auto& journey = JourneyDataHolder::GetInstance();
    journey.journeyLevel = progress.level;
    journey.currentMap = progress.page;
    journey.currentGridIndex = progress.cell;
    journey.mapSafety = progress.safety;
    journey.dicEnemyGroupProbabilitys = InitDicEnemyGroupProbabilitys();
    return journey;
}

using EncounterTest = GameTest;

struct FitCase {
    struct Member {
        double main;
        double spd;
        double hp;
    };

    int id;
    Progress progress;
    double power;
    std::vector<Member> members;  ///< The encounter's first ones.
};

// Worked out in closed form: offence grows with the steps to the power 1.5, and defence in line with them.
const FitCase kFits[] = {
    {.id = 3,
     .progress = {.safety = Safe},
     .power = 14550,
     .members = {{17.1, 18.9, 96}, {18.9, 15.3, 105}, {15.3, 27, 96}, {19.8, 14.4, 96}}},
    {.id = 1, .progress = {.page = 2}, .power = 64602.002567, .members = {{28.5, 31.5, 216}}},
    {.id = 28,
     .progress = {.level = 2, .safety = Safe},
     .power = 33000,
     .members = {{13.5, 13.5, 96}, {16, 20, 140}, {8, 24, 84}}},
    {.id = 34,
     .progress = {.level = 3, .page = 5, .cell = 12, .safety = Lethal},
     .power = 14420574.609,
     .members = {{188, 117.5, 1620}, {114, 228, 1674.4}, {102.6, 113.4, 1260}}},
    {.id = 52,
     .progress = {.page = 4, .cell = 22, .safety = Deadly},
     .power = 5066963.0141,
     .members = {{154, 77, 1560}}},
    {.id = 51,
     .progress = {.level = 2, .page = 7, .cell = 22},
     .power = 213573840.63,
     .members = {{396, 264, 7560}, {65, 195, 1824}, {65, 195, 1824}, {162, 202.5, 2340}}},
    {.id = 53,
     .progress = {.level = 10, .page = 10, .cell = 22},
     .power = 2819864123868.7,
     .members = {{6741, 9630, 404800}}},
};

TEST_F(EncounterTest, MembersAreFittedToTheJourneysProgress) {
    for (const auto& [id, progress, power, members] : kFits) {
        SCOPED_TRACE(id);
        JourneyAt(progress);
        const auto group = EnemyGroupById(id);
        // Powers run from 14,550 to about 2.8 trillion, so the tolerance is relative: about
        // 0.0000015 for the first and 282 for the largest.
        EXPECT_NEAR(group->Power(), power, power * 1e-10);
        for (std::size_t i = 0; i < members.size(); ++i) {
            const RoleStatus& status = group->GetEnemys().at(i)->roleStatus;
            const RoleProperty& fitted = status.roleProperty;
            EXPECT_NEAR(std::max({fitted.str, fitted.mag, fitted.hel}), members[i].main, 0.01);
            EXPECT_NEAR(fitted.spd, members[i].spd, 0.01);
            EXPECT_NEAR(fitted.maxHP, members[i].hp, 0.01);
            EXPECT_EQ(status.curHP, status.GetMaxHP());
        }
    }
}

/// Expects the reward to fill the span from a fifth below `mean` to a fifth above it.
void ExpectSpread(const EnemyGroup& group, float (EnemyGroup::*reward)(bool) const, bool pixiu, double mean) {
    std::set<double> shares;
    // Were the draws even, the outer 0.005 at either end of the 0.4 span would take 1/80 of them,
    // about 25 of 2000, so both ends are practically sure to be reached.
    for (int draw = 0; draw < 2000; ++draw) shares.insert((group.*reward)(pixiu) / mean);
    EXPECT_THAT(*shares.begin(), DoubleNear(0.8, 0.005)) << mean;
    EXPECT_THAT(*shares.rbegin(), DoubleNear(1.2, 0.005)) << mean;
}

TEST_F(EncounterTest, RewardsFollowProgressDangerAndBonuses) {
    const EnemyGroup ordinary;
    JourneyAt({});
    const auto boss = EnemyGroupById(52);
    EXPECT_EQ(ordinary.GetExp(), 30);
    EXPECT_EQ(boss->GetExp(), 60);
    ExpectSpread(ordinary, &EnemyGroup::GetGold, false, 20);

    // The two groups were made before this call and still give new figures after it: rewards read
    // the journey when asked, not when the group is built.
    JourneyAt({.level = 3, .page = 5, .cell = 21, .safety = Deadly}).goldGetPercent = 50;
    EXPECT_EQ(ordinary.GetExp(), 71);
    EXPECT_EQ(boss->GetExp(), 142);
    ExpectSpread(ordinary, &EnemyGroup::GetGold, false, 43.2);
    ExpectSpread(ordinary, &EnemyGroup::GetDiamond, false, 8.583);
    ExpectSpread(ordinary, &EnemyGroup::GetFigurePieces, true, 2.968);
    ExpectSpread(*boss, &EnemyGroup::GetGold, true, 149.04);
    ExpectSpread(*boss, &EnemyGroup::GetDiamond, false, 25.75);
}

TEST_F(EncounterTest, EachPageDrawsItsOwnMixOfTiers) {
    // Shares in percent, one per tier; pages 0 and 11 take page 10's mix.
    const std::pair<int, std::array<int, 6>> kMixes[] = {
        {1, {100, 0, 0, 0, 0, 0}},  {2, {20, 80, 0, 0, 0, 0}}, {7, {0, 0, 20, 25, 35, 20}},
        {10, {0, 0, 0, 0, 45, 55}}, {0, {0, 0, 0, 0, 45, 55}}, {11, {0, 0, 0, 0, 45, 55}},
    };
    constexpr int kDraws = 4000;
    for (const auto& [page, percents] : kMixes) {
        JourneyAt({.page = page});
        std::array<int, 6> drawn{};
        for (int draw = 0; draw < kDraws; ++draw)
            ++drawn.at(AllEncounters()[GetEnemyGroupForMapId(false) - 1].tier - 1);
        for (std::size_t tier = 0; tier < drawn.size(); ++tier) {
            // A tier with no share must not turn up even once. For the others, 4000 draws at 45
            // percent scatter by about 0.8 points, so 3 leaves ample room.
            EXPECT_NEAR(100.0 * drawn[tier] / kDraws, percents[tier], percents[tier] == 0 ? 0 : 3)
                << "page " << page;
        }
    }
}

TEST_F(EncounterTest, ADrawnEncounterHandsItsWeightToTheRestOfItsTier) {
    auto& weights = JourneyAt({}).dicEnemyGroupProbabilitys[1];
    const int first = GetEnemyGroupForMapId(false);
    const int second = GetEnemyGroupForMapId(false);
    ASSERT_NE(first, second);
    // The numbers fit six encounters of 100: the first draw leaves its own at 0 and the rest at
    // 120, and the second hands out 120 / 5 = 24, which makes 24, 0 and four times 144.
    for (const auto& [id, weight] : weights) EXPECT_EQ(weight, id == first ? 24 : id == second ? 0 : 144);

    // 101 does not halve evenly: the two others get 50, and the odd point is dropped.
    weights = {{1, 0}, {2, 101}, {3, 0}};
    EXPECT_EQ(GetEnemyGroupForMapId(false), 2);
    EXPECT_EQ(weights, (std::map<int, int>{{1, 50}, {2, 0}, {3, 50}}));

    // Alone in its tier, an encounter has no other to take its weight and keeps it, so it can be
    // drawn again.
    weights = {{4, 100}};
    EXPECT_EQ(GetEnemyGroupForMapId(false), 4);
    EXPECT_EQ(weights.at(4), 100);
}

TEST_F(EncounterTest, EachBossComesOnceBeforeAnyComesAgain) {
    const auto drawBosses = [](int count) {
        std::set<int> ids;
        while (count-- > 0) ids.insert(GetEnemyGroupForMapId(true));
        return ids;
    };
    // Independent draws would give three different bosses in only 2 of 9 journeys, so ten in a row
    // rule out luck.
    for (int journey = 0; journey < 10; ++journey) {
        JourneyAt({});
        EXPECT_THAT(drawBosses(3), testing::ElementsAre(51, 52, 53));
    }
    // The last journey's three are spent by now, so these draws must start over instead of running
    // dry.
    EXPECT_THAT(drawBosses(100), testing::ElementsAre(51, 52, 53));
}

TEST_F(EncounterTest, TheCatalogueHoldsExactlyTheStoredIds) {
    EXPECT_EQ(std::ssize(AllEncounters()), kEnemyGroupCount);
    // Ids start at 1, so 0 and the one past the end find nothing.
    EXPECT_EQ(EnemyGroupById(0), nullptr);
    EXPECT_EQ(EnemyGroupById(kEnemyGroupCount + 1), nullptr);
}

class EveryEncounterTest : public BattleTest, public testing::WithParamInterface<int> {};

TEST_P(EveryEncounterTest, TakesTheFieldAndHurtsAnIdleParty) {
    constexpr int kLiyan = 51;
    constexpr int kHeroHP = 1'000'000;
    JourneyAt({.page = 3});
    const auto group = EnemyGroupById(GetParam());
    Prepare({MakeHero({.at = {1, 2}, .maxHP = kHeroHP}),
             MakeHero({.at = {3, 1}, .profession = Profession::Priest, .maxHP = kHeroHP})},
            group);
    Start();
    ASSERT_EQ(enemies.size(), group->GetEnemys().size());
    EXPECT_EQ(heroes[1]->extraSkill != nullptr, GetParam() == kLiyan);

    // Enough rounds for the slowest summon to come and to act.
    for (int round = 0; round < 20; ++round) {
        // Asked for anew in each round, so that summoned units get turns too.
        for (const CharacterPtr& enemy : BattleDataHolder::GetAllActiveEnemys()) {
            if (enemy->IsDeathDealed()) continue;
            PlayTurnOf(enemy);
            // A turn must hand over exactly once, or the battle would stall or skip a unit.
            ASSERT_EQ(TakeNextTurns(), 1) << enemy->characterName << " in round " << round;
        }
    }
    EXPECT_LT(heroes[0]->status.curHP + heroes[1]->status.curHP, 2 * kHeroHP);
}

// Range leaves out its end, hence the + 1 to reach the last id.
INSTANTIATE_TEST_SUITE_P(ById, EveryEncounterTest, testing::Range(1, kEnemyGroupCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace quorvane
