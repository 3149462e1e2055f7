/*
 * Checks how a cast is settled, from strength and magic to hit points, shields, energy, buffs,
 * heals and threat. Tables of cases go through Check, each naming a skill, the two units and the
 * results it is about; where a sequence matters, a test places the units and casts step by step.
 * The plain cases fix the base values, 41 for a normal attack, 61 for magic and 31 for a heal, and
 * many other numbers are these times the factors under test. Fractions of damage round up, while
 * several heals and shares of damage are cut down, so the exact integers also pin the rounding.
 */
#include <limits>
#include <set>

#include "battle/battle_process_service.h"
#include "battle/threat_service.h"
#include "foundation/message_queue.h"
#include "skills/active/derived_skills.h"
#include "skills/buffs/mark_buffs.h"
#include "skills/buffs/modifier_buffs.h"
#include "skills/passives/enemy_passives.h"
#include "skills/passives/hero_passives.h"
#include "skills/passives/rune_skills.h"
#include "skills/resolution/casts.h"
#include "skills/resolution/formulas.h"
#include "support/arena.h"

namespace quorvane {
namespace {

using ::testing::ElementsAre;
using Learn = SkillEnhancementType;
using Resolution = Arena;

// The distance from the caster's usual cell enters the numbers: the long shot case gains 30% from
// the passive and 30% from the learned effect, 41 × 1.3 × 1.3 = 69.29, hence 70.
constexpr Cell kThreeAway{2, 5};

// Runes are constructed with a tier, for which the MakePassives calls here have no argument.
template <class Rune>
PassiveSkillList RuneSet(int tier) {
    return {std::make_shared<Rune>(tier)};
}

// Factors multiply and the product is rounded up at the end: 41 × 0.737 = 30.2 gives 31, and 61 ×
// 0.544 = 33.2 gives 34. In these two cases the defence of the other kind is set to 50 to show
// that it does not count.
TEST_F(Resolution, DamageFactors) {
    // Cases come in pairs around a condition. Facing Up shows the back (41 × 1.5 = 61.5, so 62)
    // and Left the side (41 × 1.3 = 53.3, so 54). Execute works at 499 of 1000 but not at 500: 41
    // × 1.3 × 1.5 = 79.95 gives 80 against 54. Falloff at 33 is 41 × 0.8; applied twice it would
    // give 27. The last case is four times 41, because its buffs multiply each other.
    Check({
        {.what = "plain", .damage = 41},
        {.what = "defence 10 leaves 0.737", .aim = {.def = 10, .mgr = 50}, .damage = 31},
        {.what = "resistance 20 leaves 0.544", .skill = "Orbz", .aim = {.def = 50, .mgr = 20}, .damage = 34},
        {.what = "prism", .aim = {.passives = MakePassives<ResistancePrism>()}, .damage = 27},
        {.what = "prism lets magic through",
         .skill = "Orbz",
         .aim = {.passives = MakePassives<ResistancePrism>()},
         .damage = 61},
        {.what = "deflection",
         .skill = "Orbz",
         .aim = {.passives = MakePassives<SpellDeflection>()},
         .damage = 40},
        {.what = "stab in the back",
         .caster = {.passives = MakePassives<BackStab>()},
         .aim = {.facing = Direction::Up},
         .damage = 62},
        {.what = "stab in the side",
         .caster = {.passives = MakePassives<BackStab>()},
         .aim = {.facing = Direction::Left},
         .damage = 54},
        {.what = "stab in the front", .caster = {.passives = MakePassives<BackStab>()}, .damage = 41},
        {.what = "long shot, passive and learned",
         .skill = "Shoot",
         .learned = {Learn::LongShoot},
         .caster = {.passives = MakePassives<LongShoot>()},
         .aim = {.pos = kThreeAway},
         .damage = 70},
        {.what = "50 energy left", .caster = {.passives = MakePassives<FullOfEnergy>()}, .damage = 50},
        {.what = "fury at a hundredth",
         .caster = {.hp = 10, .passives = MakePassives<Fury>()},
         .damage = 163},
        {.what = "rage power at 50", .caster = {.passives = MakePassives<RagePower>()}, .damage = 103},
        {.what = "unhurt and vigorous",
         .caster = {.passives = MakePassives<EcoEmpower, VigorSurge>()},
         .damage = 80},
        {.what = "one scratch ends the first",
         .caster = {.hp = 999, .passives = MakePassives<EcoEmpower, VigorSurge>()},
         .damage = 54},
        {.what = "falloff counts once on its holder's hit",
         .caster = {.passives = MakePassives<BefriendingfarAttackingNear>()},
         .aim = {.pos = kThreeAway},
         .damage = 33},
        {.what = "falloff shields its holder",
         .aim = {.pos = kThreeAway, .passives = MakePassives<BefriendingfarAttackingNear>()},
         .damage = 33},
        {.what = "iron will, guard and halo",
         .aim = {.passives = MakePassives<IronWill, ResilientGuard, ProtectHalo>()},
         .damage = 16},
        {.what = "QingLong 2", .caster = {.passives = RuneSet<RuneSkillQingLong>(2)}, .damage = 62},
        {.what = "LieYing 2 ignores distance",
         .caster = {.passives = RuneSet<RuneSkillLieYing>(2)},
         .aim = {.pos = kThreeAway},
         .damage = 51},
        {.what = "LieYing 3",
         .caster = {.passives = RuneSet<RuneSkillLieYing>(3)},
         .aim = {.pos = kThreeAway},
         .damage = 79},
        {.what = "HouWang 2", .caster = {.passives = RuneSet<RuneSkillHouWang>(2)}, .damage = 59},
        {.what = "XuanWu 2", .aim = {.passives = RuneSet<RuneSkillXuanWu>(2)}, .damage = 25},
        {.what = "JuXiang 1", .aim = {.passives = RuneSet<RuneSkillJuXiang>(1)}, .damage = 32},
        {.what = "execute below half",
         .learned = {Learn::Damage, Learn::Execute},
         .aim = {.hp = 499},
         .damage = 80},
        {.what = "no execute at half",
         .learned = {Learn::Damage, Learn::Execute},
         .aim = {.hp = 500},
         .damage = 54},
        {.what = "buffs multiply",
         .aim = {.buffs = {std::make_shared<ShadowAutophagy>(), std::make_shared<BuffTouchOfCalamity>()}},
         .damage = 164},
    });
}

// Chances of 100 take the luck out of the rolls, so a single cast per case is enough. Skills that
// are cast as a consequence of something else, the aura and the explosion, are expected to cost no
// delay.
TEST_F(Resolution, HitsAndCriticals) {
    // Two thirds of 1000 is 666.7, so the verdict needs 667; it then hits through a full dodge and
    // is critical as well. The passive that changes at half life is critical at 501, while at 500
    // it steals the whole 41 instead. The lord and the aura stay at 41 and 61 although their
    // caster has a critical chance of 100.
    Check({
        {.what = "critical", .caster = {.cri = 100}, .damage = 82},
        {.what = "a miss pays and gives no debuff",
         .skill = "IceArrow",
         .aim = {.dod = 100},
         .damage = 0,
         .casterEnergy = 40,
         .aimBuffs = Texts{}},
        {.what = "verdict from two thirds on",
         .learned = {Learn::Verdict},
         .aim = {.hp = 667, .dod = 100},
         .damage = 82},
        {.what = "no verdict below",
         .learned = {Learn::Verdict},
         .aim = {.hp = 666, .dod = 100},
         .damage = 0},
        {.what = "critical above half",
         .caster = {.hp = 501, .passives = MakePassives<AdvanceAndRetreatFreely>()},
         .damage = 82,
         .casterHP = 501},
        {.what = "life steal from half down",
         .caster = {.hp = 500, .passives = MakePassives<AdvanceAndRetreatFreely>()},
         .damage = 41,
         .casterHP = 541},
        {.what = "a lord without shadows does not roll",
         .caster = {.cri = 100, .passives = MakePassives<ShadowLord>()},
         .damage = 41},
        {.what = "the aura is never critical",
         .skill = "SearingAuraActive",
         .caster = {.cri = 100, .passives = MakePassives<AdvanceAndRetreatFreely>()},
         .damage = 61,
         .delay = 0},
        {.what = "an explosion is twice the magic",
         .skill = "SelfExplosionActive",
         .damage = 122,
         .delay = 0},
    });
}

TEST_F(Resolution, DamageIsRolledBetweenTheCastersBounds) {
    const CharacterPtr caster = AddHero({});
    const CharacterPtr aim = AddEnemy({});
    // The bounds are percentages of the normal damage: 80 and 120 of 41 give 32.8 and 49.2.
    caster->status.property.lowerDam = 80;
    caster->status.property.upperDam = 120;
    std::set<int> rolls;
    for (int i = 0; i < 400; ++i) {
        // The aim is restored before each cast; otherwise hundreds of hits of at least 33 would
        // use up its 1000 hit points.
        aim->status.curHP = 1000;
        Cast(*caster, "NormalAttack", *aim);
        rolls.insert(1000 - aim->status.curHP);
    }
    // The set is sorted, so its ends are the smallest and largest damage seen. Rounded up, the
    // bounds are 33 and 50; the neighbouring value is accepted too, since random rolls need not
    // land on the bound itself.
    EXPECT_THAT(*rolls.begin(), ::testing::AnyOf(33, 34));   // 32.8
    EXPECT_THAT(*rolls.rbegin(), ::testing::AnyOf(49, 50));  // 49.2
}

// Anger needs at least one point to get through the shield, but then the full hit counts. The
// figures agree with 5 plus half a point for each percent of maximum life: 41 of 1000 gives 7.05,
// so 50 becomes 57. Five times that is 35, which takes the irritable unit to 85 although it lost a
// single hit point.
TEST_F(Resolution, AngerLifeStealAndReactions) {
    constexpr auto kAnger = EnergyType::Anger;
    // Stolen life passes through the aim-side heal factor like any other heal and earns heal
    // credit. The echo is reduced by the attacker's resistance: 41 × 0.737 = 30.2 costs it 31.
    // Thorns answer even from a killed holder, whereas echo and retaliation need a survivor, which
    // is why their last case has exactly the 41 hit points that the hit takes.
    Check({
        {.what = "both sides gain anger",
         .caster = {.energyType = kAnger},
         .aim = {.energyType = kAnger},
         .casterEnergy = 55,
         .aimEnergy = 57},
        {.what = "none behind a shield",
         .aim = {.shield = 41, .energyType = kAnger},
         .damage = 0,
         .aimShield = 0,
         .aimEnergy = 50},
        {.what = "irritable",
         .aim = {.shield = 40, .energyType = kAnger, .passives = MakePassives<Irritability>()},
         .damage = 1,
         .aimEnergy = 85},
        {.what = "stolen life takes the heal factors",
         .caster = {.hp = 100, .passives = MakePassives<BladeOfHealing, VitalityAmplification>()},
         .casterHP = 116,
         .healCredit = 16},
        {.what = "vampire 2",
         .caster = {.hp = 100, .passives = RuneSet<RuneSkillVampire>(2)},
         .casterHP = 120},
        {.what = "a mark heals 2.5 as 2",
         .caster = {.hp = 100, .str = 25},
         .aim = {.buffs = OneBuff<BuffMarkTarget>(0, 0, 0, true)},
         .casterHP = 102},
        {.what = "both thorns, even when killed",
         .aim = {.hp = 1, .passives = MakePassives<ThornArmor, ThornArmor2>()},
         .casterHP = 970},
        {.what = "toxic armour",
         .aim = {.passives = MakePassives<ToxicArmor>()},
         .casterBuffs = Texts{"每回合造成1魔法伤害"}},
        {.what = "echo and retaliation",
         .caster = {.mgr = 10},
         .aim = {.passives = MakePassives<DamageEcho, RetaliationStrike>()},
         .casterHP = 969,
         .aimBuffs = Texts{"增加41攻击力"}},
        {.what = "neither when killed",
         .aim = {.hp = 41, .passives = MakePassives<DamageEcho, RetaliationStrike>()},
         .casterHP = 1000,
         .aimBuffs = Texts{}},
    });
}

// The anger function is called directly here, because these extremes of life and damage are not
// reached by an ordinary cast in the arena.
TEST_F(Resolution, AngerFromDamageNeedsHitPointsAndStopsAtAFullBar) {
    struct Case {
        std::string_view what;
        int maxHP;
        int damage;
        int anger;
    };
    // With 100 of 1000 the share of life lost doubles the base, 25 to 50. A maximum of 0 must not
    // be divided by, so the base of 25 is all that remains. The largest int against a single hit
    // point would overflow plain int arithmetic if scaled up, and has to end at the full bar of
    // 100.
    const Case cases[] = {
        {"a tenth of the life", 1000, 100, 50},
        {"no life of its own", 0, 100, 25},
        {"more than a bar holds", 1, std::numeric_limits<int>::max(), 100},
    };
    for (const auto& [what, maxHP, damage, anger] : cases) {
        // The field is emptied so that each case has a new unit with an energy of 0.
        ClearField();
        const CharacterPtr aim = AddEnemy(
            {.energy = 0, .energyType = EnergyType::Anger, .passives = MakePassives<Irritability>()});
        aim->status.property.maxHP = maxHP;
        // There is no caster in this call, so the struck unit's gain has to be worked out without
        // reading one.
        ActiveSkillPublicMethod::ChangeAnger(nullptr, aim.get(), damage, true);
        EXPECT_EQ(aim->status.curEnergy, anger) << what;
    }
}

// A debuff is laid after the damage of its own hit. The aim with nine MoLong layers takes 41 ×
// 1.54 = 63.1, so 64; with the tenth already counted it would be 66.
TEST_F(Resolution, RuneDebuffs) {
    // Layers stop at ten, shown as 10 × 6% = 60%. A hit of strength 0 leaves no debuff, and MengHu
    // gives its layer from behind but not from the side, although both directions raise the
    // damage. The bleeding is a fifth of the critical hit, 123 / 5 = 24.6, rounded to 25.
    Check({
        {.what = "MoLong stops at ten",
         .caster = {.passives = RuneSet<RuneSkillMoLong>(3)},
         .aim = {.buffs = OneBuff<BuffMoLong>(9)},
         .damage = 64,
         .aimBuffs = Texts{"增加60%受到的伤害，每回合减少一层"}},
        {.what = "ShenLong",
         .caster = {.passives = RuneSet<RuneSkillShenLong>(1)},
         .aimBuffs = Texts{"降低6%造成的伤害，每回合减少一层"}},
        {.what = "none without damage",
         .caster = {.str = 0, .passives = RuneSet<RuneSkillShenLong>(1)},
         .aimBuffs = Texts{}},
        {.what = "HouWang",
         .caster = {.passives = RuneSet<RuneSkillHouWang>(3)},
         .aimBuffs = Texts{"增加20%受到的伤害"}},
        {.what = "MengHu from behind",
         .caster = {.passives = RuneSet<RuneSkillMengHu>(3)},
         .aim = {.facing = Direction::Up},
         .damage = 72,
         .aimBuffs = Texts{"叠加3层后晕眩一回合"}},
        {.what = "MengHu from the side",
         .caster = {.passives = RuneSet<RuneSkillMengHu>(3)},
         .aim = {.facing = Direction::Left},
         .damage = 62,
         .aimBuffs = Texts{}},
        {.what = "a critical of 123 bleeds 25",
         .caster = {.cri = 100, .passives = RuneSet<RuneSkillJianChiHu>(3)},
         .damage = 123,
         .aimBuffs = Texts{"每回合造成25点真实伤害，持续5回合"}},
    });
}

TEST_F(Resolution, HealFactors) {
    // The case is taken by value, completed with the skill and the friendly target, and handed
    // back, so the table names neither again.
    const auto heal = [](CastCase c) {
        c.skill = "Heal";
        c.aimAt = AimAt::Ally;
        return c;
    };
    // The caster's factors are cut down: 31 × 1.5 = 46.5 gives 46, and a second 1.5 on the uncut
    // value makes 69.75, so 69. The aim's are rounded up: half of 31 is 15.5 and gives 16. In the
    // overflow case 10 points fill the aim to 1000, and the other 28 turn into shields of 14 and
    // 8, which earn no heal credit. Reduced threat is half of 31, cut to 15.
    Check({
        heal({.what = "plain", .aim = {.hp = 100}, .healed = 31, .healCredit = 31, .threat = 31}),
        heal({.what = "truncated by the caster, rounded up by the aim",
              .learned = {Learn::Heal},
              .caster = {.passives = MakePassives<VitalizingWave>()},
              .aim = {.hp = 100, .passives = MakePassives<VitalityAmplification>()},
              .healed = 68}),
        heal({.what = "a wound halves", .aim = {.hp = 100, .buffs = OneBuff<BuffInjuryed>()}, .healed = 16}),
        heal({.what = "at half only the life line",
              .learned = {Learn::Blessing},
              .caster = {.passives = MakePassives<LifeLine>()},
              .aim = {.hp = 500},
              .healed = 46}),
        heal({.what = "below half the blessing too",
              .learned = {Learn::Blessing},
              .caster = {.passives = MakePassives<LifeLine>()},
              .aim = {.hp = 499},
              .healed = 69}),
        heal({.what = "an unhurt healer",
              .caster = {.passives = MakePassives<OverflowHarmony>()},
              .aim = {.hp = 100},
              .healed = 46}),
        heal({.what = "BaiHu 3 and BuSiNiao 1",
              .caster = {.passives = RuneSet<RuneSkillBaiHu>(3)},
              .aim = {.hp = 100, .passives = RuneSet<RuneSkillBuSiNiao>(1)},
              .healed = 75}),
        heal({.what = "28 over become 14 and 8 shield",
              .caster = {.passives = {std::make_shared<RuneSkillChanChu>(3),
                                      std::make_shared<LifesAfterglow>()}},
              .aim = {.hp = 990},
              .healed = 10,
              .aimShield = 22,
              .healCredit = 10}),
        heal({.what = "less threat", .learned = {Learn::ReduceThreat}, .aim = {.hp = 100}, .threat = 15}),
    });
}

TEST_F(Resolution, ACastOnSeveralTargetsOrNoneIsSettledOnce) {
    const CharacterPtr caster = AddHero({.hp = 100, .passives = MakePassives<BladeOfHealing>()});
    const CharacterPtr first = AddEnemy({});
    const CharacterPtr second = AddEnemy({.pos = kThreeAway, .passives = MakePassives<ProtectHalo>()});
    const auto skill = SkillOfUnit(*caster, "Bash");
    const int delay = DelayOf(*caster);
    // Sounds queued earlier are dropped, so the count at the end covers the two calls below alone.
    MessageQueue::Clear(MessageQueueType::SoundEffectPlay);

    // The return value is the sum over both targets. Life steal works on that sum: 30% of 88 is
    // 26.4, which heals the caster from 100 to 126.
    EXPECT_EQ(ActiveSkillPublicMethod::MultipleHostile(*skill, {first->id, second->id},
                                                       {.buffs = OneBuff<BuffMoLong>(2)}),
              88);
    EXPECT_EQ(caster->status.curHP, 126);
    // Each target needs a buff object of its own; with a shared one, a change of layers on one
    // unit would change the other. Using at(0) also makes the test fail if either has no buff.
    EXPECT_NE(first->status.buffs.at(0), second->status.buffs.at(0));

    // A cast without targets deals nothing but is still paid for. The energy and delay below cover
    // both calls, so 220 is 110 for each of them.
    EXPECT_EQ(ActiveSkillPublicMethod::MultipleHostile(*skill, {}), 0);
    EXPECT_EQ(caster->status.curEnergy, 30);
    EXPECT_EQ(DelayOf(*caster), delay + 220);
    EXPECT_EQ(MessageQueue::Count(MessageQueueType::SoundEffectPlay), 2);
}

TEST_F(Resolution, ShadowsFeedAndEmpowerTheirLord) {
    const CharacterPtr hero = AddHero({});
    const CharacterPtr lord = AddEnemy({.hp = 100, .passives = MakePassives<ShadowLord>()});
    const CharacterPtr shadow = AddEnemy({.pos = kThreeAway, .str = 60, .passives = MakePassives<Shadow>()});
    Cast(*shadow, "NormalAttack", *hero);
    Cast(*shadow, "NormalAttack", *hero);
    // The two hits of 60 add up to 120 damage, which appears as 12% more damage dealt by the lord
    // and 1% more taken.
    EXPECT_THAT(BuffTexts(*lord), ElementsAre("增加12%的所有伤害和1%受到的伤害"));

    Cast(*lord, "NormalAttack", *hero);
    // The bonus raises the lord's hit to 41 × 1.12 = 45.92, so 46, and the lord heals by twice
    // that.
    EXPECT_EQ(lord->status.curHP, 100 + 92);
}

TEST_F(Resolution, ThreatIsSoothedAndInherited) {
    const CharacterPtr hero = AddHero({});
    const CharacterPtr avenged = AddEnemy({.hp = 82, .passives = MakePassives<Revenge>()});
    const CharacterPtr soother = AddEnemy({.pos = kThreeAway, .passives = MakePassives<MindfulSoothing>()});
    const auto threat = [&] { return ThreatService::GetInstance().GetThreatValue(soother->id, hero->id); };

    Cast(*hero, "NormalAttack", *avenged);
    // The first hit leaves 41 of the 82 hit points, and while the victim lives its comrade has no
    // threat against the hero.
    EXPECT_EQ(threat(), 0);
    Cast(*hero, "NormalAttack", *avenged);
    // The second hit kills, and the comrade takes over the threat of both hits, 41 + 41.
    EXPECT_EQ(threat(), 82);
    Cast(*soother, "NormalAttack", *hero);
    Cast(*soother, "NormalAttack", *hero);
    // Each hit by the soother halves the threat against its target: 82 to 41, then 20.5, which is
    // kept as 21.
    EXPECT_EQ(threat(), 21);
}

TEST_F(Resolution, ACounterAnswersAMissButNeitherComesFromNorGoesToTheFallen) {
    const CharacterPtr hero = AddHero({});
    const CharacterPtr dodger = AddEnemy({.dod = 100, .passives = MakePassives<SpiritStrikeback>()});
    const CharacterPtr frail =
        AddEnemy({.pos = kThreeAway, .hp = 1, .passives = MakePassives<SpiritStrikeback>()});
    const int delay = DelayOf(*dodger);
    Cast(*hero, "NormalAttack", *dodger);
    Cast(*hero, "NormalAttack", *frail);
    // The blow takes the frail unit from 1 to -40, so no counter is queued for it. The dodger's
    // counter is only waiting at this point, which is why the hero is still unhurt.
    EXPECT_FALSE(frail->HasQueuedSkill());
    EXPECT_EQ(hero->status.curHP, 1000);

    // Running the queue delivers one counter of 41. It is an extra action, so the dodger's delay
    // must not change.
    FinishQueuedSkills();
    EXPECT_EQ(hero->status.curHP, 959);
    EXPECT_EQ(DelayOf(*dodger), delay);

    // The counter skill is now cast by hand in both directions, to show that it refuses by itself
    // and does not rely on nobody queueing it. A fallen caster does no damage, and a fallen target
    // is not hit again: the hero stays at 959 and the dead unit at -40.
    std::make_shared<ShootDerived>(frail->id)->DoCast(hero->id);
    frail->PlayerDeath();
    std::make_shared<ShootDerived>(hero->id)->DoCast(frail->id);
    EXPECT_EQ(hero->status.curHP, 959);
    EXPECT_EQ(frail->status.curHP, -40);
}

TEST_F(Resolution, ASplitIsAWeakerCopyWithoutDodge) {
    AddHero({});
    const CharacterPtr source = AddEnemy({.str = 30, .dod = 15, .passives = MakePassives<Division>()});
    // The split is created directly at a given cell, without a death, so the source stays
    // available for comparison.
    const CharacterPtr split = std::make_shared<DivisionDerived>(source->id)->CreaterDivision(kThreeAway);

    // Strength falls to two thirds, 30 to 20, hit points to half of 1000, and dodge to 0 whatever
    // the source had.
    EXPECT_EQ(split->status.GetStr(), 20);
    EXPECT_EQ(split->status.GetDod(), 0);
    EXPECT_EQ(split->status.curHP, 500);
    EXPECT_TRUE(split->isEnemy);
    // The copy must not share the source's AI object, or two units would act on one state. It does
    // keep the passive that splits it, and it records its source as summoner.
    EXPECT_NE(split->enemyAI, source->enemyAI);
    EXPECT_TRUE(split->csp.PassiveSkillContains<Division>());
    EXPECT_EQ(split->summonerId, source->id);
}

}  // namespace
}  // namespace quorvane
