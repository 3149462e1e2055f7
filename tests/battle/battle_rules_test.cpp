// The rules that need no turn to run: live state, registry, geometry, turn order and threat.
#include <gmock/gmock.h>

#include "battle/battle_process_service.h"
#include "battle/position_service.h"
#include "battle/threat_service.h"
#include "skills/active/warrior_skills.h"
#include "skills/buffs/modifier_buffs.h"
#include "skills/buffs/over_time_buffs.h"
#include "skills/passives/enemy_passives.h"
#include "skills/passives/hero_passives.h"
#include "skills/passives/rune_skills.h"
#include "support/battle_fixture.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::UnorderedElementsAre;
using Cells = std::vector<Cell>;

class BattleRulesTest : public BattleTest {
protected:
    // Drops the hit points straight to 0, past any shield, and lets the battle deal with the death
    // before the test goes on.
    void Fell(const CharacterPtr& unit) {
        unit->status.curHP = 0;
        Settle();
    }
    static std::vector<int> Order() {
        std::vector<int> ids;
        for (const auto& node : BattleProcessService::GetInstance().GetDelayList()) ids.push_back(node.id);
        return ids;
    }
};

/// Any mix of modifiers. `Kind` makes distinct classes, since two buffs of one class merge.
template <int Kind>
struct Modifiers final : BuffOf<Modifiers<Kind>> {
    static constexpr BuffTraits kTraits{};
    Modifiers(int percentOn, int flatOn) : percent(percentOn), flat(flatOn) {}

    // One number feeds the percentage modifiers and the other the flat ones, so a row of a table
    // needs just a pair for each buff.
    int IncreaseStrPercent() const override { return percent; }
    int IncreaseMaxHPPercent() const override { return percent; }
    int IncreaseSkillDelayPercent() const override { return percent; }
    int IncreaseStr() const override { return flat; }
    int IncreaseDod() const override { return flat; }
    int IncreaseSpd() const override { return flat; }
    int IncreaseMove() const override { return flat; }
    int IncreaseRange() const override { return flat; }

    int percent;
    int flat;
};

// A status built from the role without any battle, so tests that use it need not call `Begin`.
CharacterStatus StatusOf(const Fighter& fighter) { return {MakeHero(fighter)->roleStatus, 1, {}}; }

TEST_F(BattleRulesTest, AChangeGoesThroughShieldAndCaps) {
    // A change lists hit points, shield and energy, then the flag that passes the shield. -30
    // against a shield of 20 uses up the shield, leaves -10 for the hit points and answers -10.
    // Overkill is not cut off, so `curHP` can stand at -30. Shield and energy stop at 100 and at 0
    // in the last two rows.
    const struct {
        const char* what;
        Fighter before;
        StatusChangeEntity change;
        std::array<int, 4> answerHpShieldEnergy;
    } cases[] = {
        {"the shield takes it first", {.maxHP = 100, .shield = 20}, {-30}, {-10, 90, 0, 100}},
        {"the shield takes it all", {.maxHP = 100, .shield = 50}, {-30}, {0, 100, 20, 100}},
        {"past the shield", {.maxHP = 100, .shield = 20}, {-30, 0, 0, true}, {-30, 70, 20, 100}},
        {"overkill", {.maxHP = 100}, {-130}, {-130, -30, 0, 100}},
        {"a heal stops at the maximum", {.maxHP = 100, .hp = 80}, {50}, {20, 100, 0, 100}},
        {"a heal takes nothing away", {.maxHP = 100, .hp = 120}, {5}, {0, 120, 0, 100}},
        {"gains are capped", {.maxHP = 100, .shield = 90, .energy = 98}, {0, 40, 5}, {0, 100, 100, 100}},
        {"losses stop at 0", {.maxHP = 100, .shield = 90, .energy = 3}, {0, -150, -5}, {0, 100, 0, 0}},
    };
    for (const auto& c : cases) {
        CharacterStatus status = StatusOf(c.before);
        const int answer = status.StatusChange(c.change);
        EXPECT_EQ((std::array{answer, status.curHP, status.curShield, status.curEnergy}),
                  c.answerHpShieldEnergy)
            << c.what;
    }
}

TEST_F(BattleRulesTest, BuffsShapeTheEffectiveProperties) {
    using S = CharacterStatus;
    // Each pair is a percentage and a flat bonus. In the first row 100 becomes 120, then 108, and
    // the flat 5 makes 113. The two 50s on a chance of 20 multiply the odds of failing, 0.8 × 0.5
    // × 0.5 = 0.2, which leaves 80 and not 120.
    const struct {
        const char* what;
        Fighter base;
        std::pair<int, int> first, second;
        int (S::*property)() const;
        int expected;
    } cases[] = {
        {"percents multiply, then flats add", {.str = 100}, {20, 5}, {-10, 0}, &S::GetStr, 113},
        {"7.5 rounds up to even", {.str = 5}, {50, 0}, {}, &S::GetStr, 8},
        {"4.5 rounds down to even", {.str = 3}, {50, 0}, {}, &S::GetStr, 4},
        {"no negative strength", {}, {-100, -10}, {}, &S::GetStr, 0},
        {"one hit point at least", {}, {-100, 0}, {}, &S::GetMaxHP, 1},
        {"chances are independent", {.dod = 20}, {0, 50}, {0, 50}, &S::GetDod, 80},
        {"no negative chance", {.dod = 20}, {0, -50}, {}, &S::GetDod, 0},
        {"speed stops at 1", {}, {0, -1000}, {}, &S::GetSpd, 1},
        {"range stops at 1", {}, {0, -1000}, {}, &S::GetRange, 1},
        {"movement stops at 0", {}, {0, -1000}, {}, &S::GetMove, 0},
    };
    for (const auto& c : cases) {
        CharacterStatus status = StatusOf(c.base);
        status.AddBuffs(OneBuff<Modifiers<0>>(c.first.first, c.first.second));
        status.AddBuffs(OneBuff<Modifiers<1>>(c.second.first, c.second.second));
        EXPECT_EQ((status.*c.property)(), c.expected) << c.what;
    }
}

TEST_F(BattleRulesTest, ABuffMergesWithItsClassAndGoesToTheFront) {
    CharacterStatus status = StatusOf({});
    // The third buff joins the first of its class, which then counts 2 and stands ahead of the
    // dodge buff. That leaves two entries.
    status.AddBuffs({std::make_shared<BuffDamageGrowing>(), std::make_shared<BuffAgileDodge>(),
                     std::make_shared<BuffDamageGrowing>()});
    ASSERT_EQ(status.buffs.size(), 2U);
    EXPECT_EQ(status.GetBuffByType<Buff>(), status.GetBuffByType<BuffDamageGrowing>());
    EXPECT_EQ(status.buffs.front()->GetTimes(), 2);

    // The status's own list is the argument, which checks that emptying it this way leaves no
    // entry behind.
    status.RemoveBuffs(status.buffs);
    EXPECT_THAT(status.buffs, IsEmpty());
}

TEST_F(BattleRulesTest, ANewUnitTakesThePlaceFreedLast) {
    Begin({{.at = {0, 0}}, {.at = {1, 0}}}, {{.at = {0, 6}}, {.at = {1, 6}}, {.at = {2, 6}}});
    // The places of `enemies[0]` and `enemies[2]` fall free in that order. The first newcomer
    // takes the latter and the second the former, so the list reads second, `enemies[1]`, first,
    // then the heroes.
    Fell(enemies[0]);
    Fell(enemies[2]);
    const CharacterPtr first = BringIntoBattle(MakeHero({}), {2, 0});
    const CharacterPtr second = BringIntoBattle(MakeHero({}), {3, 0});
    EXPECT_THAT(BattleDataHolder::GetAllActiveCharacters(),
                ElementsAre(second, enemies[1], first, heroes[0], heroes[1]));
    EXPECT_THAT(BattleDataHolder::GetAllAliveOpponents(enemies[0]->id), IsEmpty());
    EXPECT_THROW(BringIntoBattle(MakeHero({}), {3, 0}), std::logic_error);
}

TEST_F(BattleRulesTest, ASummonsDeedsCountForItsSummonerEvenOnceHeHasFallen) {
    Begin({{.at = {0, 0}}}, {{.at = {0, 6}}});
    // Through `summonerId` the 7 points are booked on the hero, though he falls before they are
    // dealt. The enemy's 100 do not appear in the list.
    const CharacterPtr summon = BringIntoBattle(MakeHero({}), {1, 0}, {.summonerId = heroes[0]->id});
    Fell(heroes[0]);
    BattleDataHolder::AddDamageStatistics(summon->id, 7);
    BattleDataHolder::AddDamageStatistics(enemies[0]->id, 100);
    EXPECT_THAT(BattleDataHolder::GetStatistics().damageStatistics,
                ElementsAre(testing::FieldsAre(heroes[0]->id, 7)));
}

TEST(PositionServiceTest, DistanceIsOneMoreThanThatOfTheNearestNeighbour) {
    using PositionService::GetDistance;
    // Odd rows lie half a cell further right: from row 3 the rows beside it are reached at x 2 and
    // 3, from row 2 at x 1 and 2.
    EXPECT_THAT(PositionService::GetSixNeighbours({2, 3}),
                ElementsAre(Cell{1, 3}, Cell{3, 3}, Cell{2, 2}, Cell{2, 4}, Cell{3, 2}, Cell{3, 4}));
    EXPECT_THAT(PositionService::GetSixNeighbours({2, 2}),
                ElementsAre(Cell{1, 2}, Cell{3, 2}, Cell{2, 1}, Cell{2, 3}, Cell{1, 1}, Cell{1, 3}));
    // One start in an even row and one in an odd row with a negative index, since the neighbours
    // differ between the two.
    for (const Cell from : {Cell{0, 0}, Cell{1, -1}}) {
        for (int i = 0; i < 81; ++i) {
            const Cell to{i % 9 - 4, i / 9 - 4};
            int nearest = 99;
            for (const Cell next : PositionService::GetSixNeighbours(to))
                nearest = std::min(nearest, GetDistance(from, next));
            EXPECT_EQ(GetDistance(from, to), to == from ? 0 : nearest + 1) << to.x << "," << to.y;
        }
    }
}

TEST(PositionServiceTest, FrontAndBackFollowTheFacing) {
    using enum PositionRelation;
    // Seen from the six neighbours in their order: left, right, below, above, below, above.
    const std::pair<Direction, std::vector<PositionRelation>> cases[] = {
        {Direction::Right, {Back, Front, Side, Side, Side, Side}},
        {Direction::Left, {Front, Back, Side, Side, Side, Side}},
        {Direction::Up, {Side, Side, Back, Front, Back, Front}},
        {Direction::Down, {Side, Side, Front, Back, Front, Back}},
    };
    for (const auto& [facing, expected] : cases) {
        std::vector<PositionRelation> seen;
        for (const Cell cell : PositionService::GetSixNeighbours({2, 2})) {
            seen.push_back(PositionService::GetPositionRelation(cell, {2, 2}, facing));
        }
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(PositionService::GetPositionRelation({0, 2}, {2, 2}, facing), Other);
    }
}

TEST_F(BattleRulesTest, WalksGoRoundUnitsAndTakeTheFirstOfEqualPaths) {
    using namespace PositionService;
    Begin({{.at = {0, 0}}, {.at = {1, 0}}}, {{.at = {2, 2}}});
    EXPECT_EQ(BattleDataHolder::GetPosSet().size(), 32U);
    EXPECT_THAT(GetMoveRange({0, 0}, 0), ElementsAre(Cell{0, 0}));
    // The unit at {1, 0} blocks its cell and the way through it, which leaves five cells within
    // two steps.
    EXPECT_THAT(GetMoveRange({0, 0}, 2),
                UnorderedElementsAre(Cell{0, 0}, Cell{0, 1}, Cell{1, 1}, Cell{0, 2}, Cell{1, 2}));
    // The third argument is how close the walk must come. {2, 0} is two cells off, but the hero
    // between them forces three steps. For {2, 2}, distance 1 stops at {1, 1}, distance 3 is met
    // at the start and gives an empty track, and 0 gives no track, because the enemy holds the
    // cell.
    EXPECT_THAT(GetMoveTrack({0, 0}, {2, 0}, 0), Optional(Cells{{0, 1}, {1, 1}, {2, 0}}));
    EXPECT_THAT(GetMoveTrack({0, 0}, {2, 2}, 1), Optional(Cells{{0, 1}, {1, 1}}));
    EXPECT_THAT(GetMoveTrack({0, 0}, {2, 2}, 3), Optional(IsEmpty()));
    EXPECT_EQ(GetMoveTrack({0, 0}, {2, 2}, 0), std::nullopt);
    EXPECT_THAT(GetSkillRange({0, 0}, 0, AimType::EnemyAll), ElementsAre(Cell{2, 2}));
    // The last argument leaves out the unit on the centre cell itself.
    EXPECT_THAT(GetRolesInRange({0, 0}, 1, false, false), ElementsAre(heroes[1]));
}

TEST_F(BattleRulesTest, TiesInTheTurnOrderGoBySpeedThenSideThenArrival) {
    Begin({{.at = {0, 0}}, {.at = {1, 0}}, {.at = {2, 0}, .spd = 9}},
          {{.at = {0, 6}}, {.at = {1, 6}, .spd = 26}});
    BattleProcessService& order = BattleProcessService::GetInstance();
    EXPECT_THAT(order.GetDelayValue(heroes[2]->id), testing::AllOf(testing::Ge(166), testing::Le(180)));
    order.ReorderPosition();
    // A delay does not fall below 0, so -1000 and then 20 put all five at exactly 20 and leave the
    // order to the tie rules.
    for (const int id : {heroes[2]->id, enemies[0]->id, heroes[1]->id, heroes[0]->id, enemies[1]->id}) {
        order.AddDelay(id, -1000);
        order.AddDelay(id, 20);
    }
    order.ReorderPosition();
    // Speed 26 leads and speed 9 comes last. Between the equally fast, the heroes go before the
    // enemy, `heroes[1]` ahead of `heroes[0]`.
    EXPECT_THAT(Order(),
                ElementsAre(enemies[1]->id, heroes[1]->id, heroes[0]->id, enemies[0]->id, heroes[2]->id));

    // From 20 the delay can drop by 20 at most, so -20 is recorded and not -50.
    order.AddDelay(heroes[2]->id, -50);
    EXPECT_THAT(order.GetAddedDelay(), ElementsAre(testing::FieldsAre(heroes[2]->id, -20)));
    order.AddDelay(heroes[2]->id, 15);
    order.ReorderPosition();
    // At 15 this unit is first. Aligning takes its 15 off the others too, so `heroes[0]` comes
    // from 20 to 5.
    EXPECT_EQ(order.AlignDelayOfFirstNode(), 15);
    EXPECT_EQ(order.GetDelayValue(heroes[0]->id), 5);

    const CharacterPtr totem = BringIntoBattle(MakeHero({}), {3, 0}, {.isTotem = true});
    EXPECT_EQ(order.GetFirstCharacterId(), totem->id);
    order.NewBattleParpered();
    EXPECT_EQ(order.AlignDelayOfFirstNode(), 0);
}

TEST_F(BattleRulesTest, ACastCostsItsDelayWithEveryFactor) {
    using enum SkillEnhancementType;
    // The factors apply to the plain 110: 0.8 makes 88, 1.5 makes 165, 0.7 makes 77 and 0.5 makes
    // 55. Two pairs of rows mark borders: the falcon runes need their second tier, and `Bloodrage`
    // needs less than 500 of 1000 hit points.
    const struct {
        const char* what;
        Fighter caster;
        std::vector<SkillEnhancementType> learned;
        int buffPercent;
        int delay;
    } cases[] = {
        {"plain", {}, {}, 0, 110},
        {"speed 300", {.spd = 300}, {}, 0, 38},
        {"enhanced", {}, {Delay}, 0, 88},
        {"slowed", {}, {}, 50, 165},
        {"phoenix runes", {.passives = {std::make_shared<RuneSkillZhuQue>(2)}}, {}, 0, 77},
        {"falcon runes, first tier", {.passives = {std::make_shared<RuneSkillLieYing>(1)}}, {}, 0, 110},
        {"falcon runes, second tier", {.passives = {std::make_shared<RuneSkillLieYing>(2)}}, {}, 0, 88},
        {"bloodrage at half", {.hp = 500, .passives = {std::make_shared<Bloodrage>()}}, {}, 0, 110},
        {"bloodrage below half", {.hp = 499, .passives = {std::make_shared<Bloodrage>()}}, {}, 0, 55},
    };
    Begin({{.at = {0, 0}}}, {{.at = {0, 6}}});
    BattleProcessService& order = BattleProcessService::GetInstance();
    for (const auto& c : cases) {
        const CharacterPtr unit =
            BringIntoBattle(MakeHero(c.caster), *BattleDataHolder::GetRandomFreePos(), {.isTotem = true});
        unit->status.AddBuffs(OneBuff<Modifiers<0>>(c.buffPercent, 0));
        NormalAttack skill(unit->id);
        for (const SkillEnhancementType type : c.learned) skill.AddSkillEnhancement(type);
        order.SkillDelay(unit->id, skill);
        EXPECT_EQ(order.GetDelayValue(unit->id), c.delay) << c.what;
    }
}

TEST_F(BattleRulesTest, ThreatIsScaledSharedAndRanked) {
    Begin({{.at = {0, 0}, .profession = Profession::Priest, .passives = {std::make_shared<Devout>()}},
           {.at = {1, 0},
            .profession = Profession::Tank,
            .str = 41,
            .passives = {std::make_shared<IronWill>(), std::make_shared<HateVortex>()}}},
          {{.at = {0, 6}}, {.at = {1, 6}}});
    ThreatService& threat = ThreatService::GetInstance();
    const int priest = heroes[0]->id, tank = heroes[1]->id, first = enemies[0]->id;
    const int summoned = BringIntoBattle(MakeEnemy({}), {2, 6})->id;
    // The tank starts with threat on an enemy deployed at the beginning, but the one brought in
    // later has 0 for him.
    EXPECT_EQ(threat.GetThreatValue(first, tank), 61);
    EXPECT_EQ(threat.GetThreatValue(summoned, tank), 0);
    EXPECT_THAT(threat.GetThreatListOfEnemy(summoned), ElementsAre(tank, priest));

    // Threat from healing is shared out among the enemies: with three of them, 10 points give the
    // first 2. The priest thereby passes the tank on the summoned one, where he had 0.
    threat.CalThreat(priest, 0, 10, false);
    threat.CalThreat(tank, first, 10, true);
    EXPECT_EQ(threat.GetThreatValue(first, priest), 2);
    EXPECT_EQ(threat.GetThreatValue(first, tank), 83);
    EXPECT_THAT(threat.GetThreatListOfEnemy(summoned), ElementsAre(priest, tank));

    // The blessing moves part of the priest's threat to the tank: of 15 points, 4 stay and 11 go
    // over, from 2 to 6 and from 83 to 94.
    heroes[0]->status.AddBuffs(OneBuff<BuffProtectingBlessing>(0, false, 3, tank));
    threat.ChangeThreat(priest, first, 15);
    EXPECT_EQ(threat.GetThreatValue(first, priest), 6);
    EXPECT_EQ(threat.GetThreatValue(first, tank), 94);

    Fell(heroes[1]);
    // With the tank fallen, nothing is passed on and the full 15 arrive, from 6 to 21.
    threat.ChangeThreat(priest, first, 15);
    EXPECT_EQ(threat.GetThreatValue(first, priest), 21);
    // Threat stops at 0 instead of going to -29.
    threat.ChangeThreat(priest, first, -50);
    EXPECT_EQ(threat.GetThreatValue(first, priest), 0);
    EXPECT_THAT(threat.GetThreatListOfEnemy(first), ElementsAre(priest));
}

}  // namespace
}  // namespace quorvane
