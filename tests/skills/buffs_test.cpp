/*
 * Puts buffs on duellists in a small arena and checks how long they last, what they change and
 * what they do at the start of a turn. The larger tests are tables whose rows each get a cleared
 * field, so no buff or threat carries over from one row to the next. SettleBuffs moves time on,
 * with true for the start of a turn and false for its end. The last two tests look at the effects
 * on others, in threat, statistics and energy.
 */
#include "battle/threat_service.h"
#include "skills/buffs/mark_buffs.h"
#include "skills/buffs/modifier_buffs.h"
#include "skills/buffs/over_time_buffs.h"
#include "skills/passives/hero_passives.h"
#include "skills/resolution/formulas.h"
#include "support/arena.h"

namespace quorvane {
namespace {

using ::testing::ElementsAre;
using Buffs = Arena;

template <class T, class... Args>
BuffList Stacked(std::size_t count, Args... args) {
    // Makes one buff and repeats the pointer to it, so the layers share a single object. Layers
    // that must differ, such as the two ice arrows below, are listed by hand.
    return BuffList(count, std::make_shared<T>(args...));
}

/// Plays up to six turns of the holder and tells its badge after each start and each end: "." for no badge,
/// "!" for a lost turn, "x" once the buff is gone.
std::string BadgesOver(CharacterController& holder) {
    const auto badge = [&] {
        // Looks at the first buff alone, so a list of several layers has to merge into one before
        // its badge can stand for the whole.
        return holder.status.buffs.empty() ? "x" : holder.status.buffs.front()->GetKeyWords().value_or(".");
    };
    std::string story = badge();
    // Even steps are starts and odd ones are ends. Twelve steps bound the loop for buffs that
    // never run out; their stories have 13 marks, the first one being read before any step.
    for (int step = 0; step < 12 && !holder.status.buffs.empty(); ++step) {
        story += holder.SettleBuffs(step % 2 == 0) ? "!" : "";
        story += badge();
    }
    return story;
}

TEST_F(Buffs, StackAndRunOut) {
    // The story shows when a buff counts down. In 211x the 2 drops to 1 at the first start, holds
    // through the end and is gone at the second start. In 2211x the first start changes nothing,
    // and the count drops at each end. In 3!x the turn is lost at the first start and the buff
    // goes with it. Layers may add up, as two of 4 make 88x, or stop at a limit, as five burns
    // show 3.
    const struct {
        BuffList added;
        std::string_view story;
    } cases[] = {
        {OneBuff<BuffDefending>(false), ".x"},
        {OneBuff<BuffMeditation>(false), ".x"},
        {OneBuff<BuffInjuryed>(), "..x"},
        {Stacked<BuffRetaliationStrike>(2, 4), "88x"},
        {OneBuff<BuffFast>(3, 50), "32211x"},
        {OneBuff<BuffBasicReinforcement>(70, false, false, 2), "211x"},
        {OneBuff<BuffDodging>(2, false, 0), "211x"},
        {OneBuff<BuffRecovery>(1, 0, 2, false), "211x"},
        {OneBuff<BuffMagicTeleportation>(2), "211x"},
        {OneBuff<BuffLethalPoison>(1, 0, 2), "211x"},
        {OneBuff<BuffCurseOfPain>(1, 0, 2), "211x"},
        {OneBuff<BuffJianChiHu>(1, 0), "544332211x"},
        {{std::make_shared<BuffIceArrow>(4), std::make_shared<BuffIceArrow>(2)}, "2211x"},
        {OneBuff<BuffEvilRage>(2, false, false, false), "2211x"},
        {OneBuff<BuffUnrivaledPower>(2, false), "2211x"},
        {OneBuff<BuffProtectingBlessing>(30, false, 2, 0), "2211x"},
        {OneBuff<BuffArcaneDistortion>(), "2211x"},
        {OneBuff<BuffTouchOfCalamity>(), "2211x"},
        {OneBuff<BuffHouWang>(), "332211x"},
        {OneBuff<ShadowAutophagy>(), "332211x"},
        {Stacked<BuffShenLong>(3, 1), "332211x"},
        {OneBuff<BuffFlame>(), ".!x"},
        {Stacked<BuffThreeSectionSlash>(3), "3!x"},
        {Stacked<BuffMengHu>(2), "2222222222222"},
        {Stacked<BuffBurn>(5, false), "3333333333333"},
        {Stacked<BuffSetUpArrow>(5, false), "3333333333333"},
        {Stacked<BuffSymbiosis>(3), "1111111111111"},
        {Stacked<BuffDivision>(2, 1), "1111111111111"},
        {Stacked<Poison>(2, 0, 3), "6666666666666"},
        {Stacked<BuffTwoStrikeKill>(2), "............."},
        {OneBuff<BuffHealTotem>(5, /*totemId=*/0), "55x"},
    };
    for (const auto& c : cases) {
        // Every row begins on an empty field, so the hero added next is alone and nothing else can
        // act on him.
        ClearField();
        EXPECT_EQ(BadgesOver(*AddHero({.buffs = c.added})), c.story) << c.added.front()->GetDescription();
    }
}

TEST_F(Buffs, ChangeTheDamageDealtAndTaken) {
    const BuffList strikes{std::make_shared<BuffUpgradeStrike>(7), std::make_shared<BuffUpgradeStrike>(7),
                           std::make_shared<BuffUpgradeStrike>(8), std::make_shared<BuffUpgradeStrike>(8)};
    const struct {
        BuffList added;
        std::array<float, 4> percents;  ///< Physical dealt, magic dealt, physical taken, magic taken.
        std::string_view text;
    } cases[] = {
        {Stacked<BuffDamageGrowing>(5), {110, 110, 100, 100}, "增加10%的所有伤害"},
        {Stacked<BuffUnitedAgainstCommonEnemy>(2), {300, 300, 100, 100}, "造成的伤害增加200%"},
        {Stacked<ReturnPoison>(2, 6), {103, 103, 101, 101}, "造成的伤害增加3%,受到的伤害增加1%"},
        {strikes, {120, 120, 100, 100}, "造成的伤害增加40%"},
        {Stacked<BuffAcidRain>(2), {100, 100, 100, 110}, "增加10%受到的法术伤害"},
        {OneBuff<BuffRetaliationStrike>(30), {130, 100, 100, 100}, "增加30攻击力"},
        {OneBuff<BuffDefending>(false), {100, 100, 50, 50}, "减少50%受到的伤害"},
        {OneBuff<BuffMeditation>(false), {100, 100, 70, 70}, "减少30%受到的伤害"},
        {OneBuff<BuffEvilRage>(3, true, true, false),
         {200, 200, 100, 100},
         "增加100%造成的伤害，20%的暴击率，持续3回合"},
        {OneBuff<BuffUnrivaledPower>(3, false), {135, 100, 100, 100}, "增加35%的物理伤害，持续3回合"},
        {OneBuff<BuffArcaneDistortion>(), {100, 100, 100, 200}, "受到的魔法伤害增加100%，持续2回合"},
        {OneBuff<BuffHouWang>(), {100, 100, 120, 120}, "增加20%受到的伤害"},
        {Stacked<BuffShenLong>(3, 4), {70, 70, 100, 100}, "降低30%造成的伤害，每回合减少一层"},
        {OneBuff<BuffMarkTarget>(10, 0, 5, false), {95, 95, 110, 110}, "增加10%受到的伤害，减少5%造成的伤害"},
        {OneBuff<BuffDodging>(3, false, 10), {100, 100, 90, 90}, "增加50%的闪避，持续3回合"},
        {Stacked<BuffSetUpArrow>(2, true),
         {100, 100, 70, 70},
         "搭箭：层数2: 增加下一次精准射击的伤害，同时对范围1的敌人造成同样伤害，"
         "并使其收到的治疗减少50%；另外使自身受到的伤害降低30%"},
    };
    for (const auto& c : cases) {
        using namespace ActiveSkillPublicMethod;
        // The comparisons below do not name the row, so the trace adds its text to a failure.
        SCOPED_TRACE(c.text);
        ClearField();
        // With both attack properties at 100, and hits of 100 for the damage taken, the four
        // results can be read as percentages. A defending hero gives 100, 100, 50, 50: he strikes
        // as before and takes half.
        const CharacterPtr holder = AddHero({.str = 100, .mag = 100, .buffs = c.added});
        const int id = holder->id;
        const std::array percents{GetPhysicDamage(id), GetMagicDamage(id), GetPhysicDamaged(id, 100),
                                  GetMagicDamaged(id, 100)};
        // Compared with a tolerance for rounding, because the factors are multiplied as floats.
        EXPECT_THAT(percents, ::testing::Pointwise(::testing::FloatEq(), c.percents));
        // Exactly one text is expected, so several layers must describe themselves as one buff.
        EXPECT_THAT(BuffTexts(*holder), ElementsAre(c.text));
    }
}

TEST_F(Buffs, ActAtTheTurnStart) {
    // An ID that belongs to nobody on the field, so these rows also show that a buff still works
    // when its caster cannot be found.
    constexpr int kGone = 9999;
    const struct {
        std::string_view what;
        Duellist holder;
        // Values after one start of a turn; a duellist begins with 1000 hit points, no shield and
        // 50 energy unless the row says otherwise. The bleed of 7 takes the shield of 5 first and
        // then 2 hit points, leaving 998 despite the defence. Enhanced dodging at 105 heals a
        // tenth of the missing 895, cut to 89, which makes 194.
        std::array<int, 3> hpShieldEnergy;
    } cases[] = {
        {"poison is magic, truncated",
         {.def = 50, .mgr = 10, .buffs = OneBuff<Poison>(kGone, 50)},
         {964, 0, 50}},
        {"lethal poison is physical",
         {.def = 10,
          .mgr = 50,
          .passives = MakePassives<ResilientGuard>(),
          .buffs = OneBuff<BuffLethalPoison>(50, kGone, 3)},
         {973, 0, 50}},
        {"a curse gives anger, less than a hit",
         {.energyType = EnergyType::Anger, .buffs = OneBuff<BuffCurseOfPain>(100, kGone, 3)},
         {900, 0, 55}},
        {"only a shield stops a bleed",
         {.shield = 5,
          .def = 50,
          .passives = MakePassives<IronWill>(),
          .buffs = OneBuff<BuffJianChiHu>(7, kGone)},
         {998, 0, 50}},
        {"recovery",
         {.hp = 100,
          .passives = MakePassives<VitalityAmplification>(),
          .buffs = OneBuff<BuffRecovery>(7, kGone, 3, true)},
         {110, 0, 55}},
        {"mana", {.buffs = OneBuff<BuffMagicTeleportation>(2)}, {1000, 0, 55}},
        {"dodging heals a tenth of the loss",
         {.hp = 105, .buffs = OneBuff<BuffDodging>(3, true, 0)},
         {194, 0, 50}},
        {"but only when enhanced", {.hp = 105, .buffs = OneBuff<BuffDodging>(3, false, 0)}, {105, 0, 50}},
        {"so does the blessing",
         {.hp = 105, .buffs = OneBuff<BuffProtectingBlessing>(30, true, 3, kGone)},
         {194, 0, 50}},
    };
    for (const auto& c : cases) {
        ClearField();
        const CharacterPtr holder = AddHero(c.holder);
        holder->SettleBuffs(true);
        const CharacterStatus& status = holder->status;
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        EXPECT_EQ((std::array{status.curHP, status.curShield, status.curEnergy}), c.hpShieldEnergy) << c.what;
    }
}

TEST_F(Buffs, PoisonIsCreditedToItsFirstCaster) {
    const CharacterPtr first = AddHero({.energyType = EnergyType::Anger});
    const CharacterPtr second = AddHero({.pos = Cell{1, 2}});
    // The doses of 3 and 4 come from different casters but act as one poison of 7. The whole
    // amount goes to the first caster, as threat, in the statistics and as the cause of the 5
    // anger gained.
    const CharacterPtr enemy = AddEnemy(
        {.buffs = {std::make_shared<Poison>(first->id, 3), std::make_shared<Poison>(second->id, 4)}});
    enemy->SettleBuffs(true);

    EXPECT_EQ(ThreatService::GetInstance().GetThreatValue(enemy->id, first->id), 7);
    EXPECT_EQ(BattleDataHolder::GetStatistics().damageStatistics.at(0).value, 7);
    EXPECT_EQ(first->status.curEnergy, 55);
}

TEST_F(Buffs, RegenerationSpendsWhatAngerThereIs) {
    const CharacterPtr tank = AddHero({.hp = 100, .energy = 35, .energyType = EnergyType::Anger});
    // Threat is held per enemy, so without one on the field the healing would leave nothing to
    // measure.
    const CharacterPtr enemy = AddEnemy({});
    Cast(*tank, "RageRegeneration", *tank, {SkillEnhancementType::Extra});

    // The first start heals 400 and the second only 175, after which no anger is left. The buff
    // thus gives less when anger runs short instead of failing or going below zero. The threat is
    // read between the two, so it does not include the second heal.
    tank->SettleBuffs(true);
    EXPECT_EQ(tank->status.curHP, 100 + 400);
    EXPECT_EQ(ThreatService::GetInstance().GetThreatValue(enemy->id, tank->id), 600);
    tank->SettleBuffs(true);
    EXPECT_EQ(tank->status.curHP, 500 + 175);
    EXPECT_EQ(tank->status.curEnergy, 0);
}

}  // namespace
}  // namespace quorvane
