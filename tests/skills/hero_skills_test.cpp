/*
 * Checks what the heroes' skills do, including the changes that learned enhancements bring. Each
 * profession has a table of single casts for Check, in which a row sets up caster and aim, names
 * the enhancements and lists the outcomes that matter to it. Further targets, limits per battle,
 * refusals, cooldowns and summons need several units or several casts, so they have tests of their
 * own. In those the casts build on each other: marks, layers, threat and summoned units from one
 * step are the setting for the next.
 */
#include "battle/threat_service.h"
#include "skills/active/active_skill.h"
#include "skills/buffs/mark_buffs.h"
#include "skills/buffs/modifier_buffs.h"
#include "skills/buffs/over_time_buffs.h"
#include "skills/passives/hero_passives.h"
#include "support/arena.h"

namespace quorvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Learn = SkillEnhancementType;
using HeroSkills = Arena;

constexpr auto kAnger = EnergyType::Anger;
constexpr Cell kNextToHero{1, 2};
constexpr Cell kOtherSideOfHero{3, 2};
// Expected after skills of several professions, so the text is kept in one place.
const std::string kWound = "降低受到的治疗效果，持续1回合";

// Gives a unit count layers of one kind at the start of a duel. Layer must have a constructor that
// accepts a single bool.
template <class Layer>
BuffList Layers(std::size_t count) {
    // All entries share one object; the number of layers is the length of the list.
    return BuffList(count, std::make_shared<Layer>(false));
}

// Besides damage, the rows pin down when a cost is paid and what counts as healing. BloodStrike
// takes its life even when the aim dodges, and LethalPoison leaves its poison on an aim with 100
// dodge though the cast itself does no damage.
TEST_F(HeroSkills, Warrior) {
    // The reinforced attack ignores 70% of 40 defence, so 12 are left and 35 damage gets through.
    // BloodStrike costs 200 life. With a shield of 150 only 50 come out of the caster's life,
    // leaving 950; the passive then heals 42, which gives 992, and just those 42 are credited as
    // healing. The killing slash starts at 100 life and gains 6 and 503, ending at 609.
    Check({
        {.what = "attack with extra anger",
         .learned = {Learn::AngerGetAfterHit, Learn::Delay},
         .caster = {.energyType = kAnger},
         .damage = 41,
         .casterEnergy = 60,
         .delay = 88},
        {.what = "reinforced attack meets 12 of 40 defence",
         .caster = {.buffs = OneBuff<BuffBasicReinforcement>(70, true, false, 3)},
         .aim = {.def = 40},
         .damage = 35},
        {.what = "bash", .skill = "Bash", .learned = {Learn::Consume}, .damage = 62, .casterEnergy = 45},
        {.what = "slash wounds",
         .skill = "AngerSlash",
         .caster = {.hp = 100},
         .damage = 62,
         .casterHP = 100,
         .casterEnergy = 20,
         .aimBuffs = Texts{kWound}},
        {.what = "slash kills",
         .skill = "AngerSlash",
         .learned = {Learn::Extra, Learn::Extra2},
         .caster = {.hp = 100},
         .aim = {.hp = 62},
         .casterHP = 100 + 6 + 503},
        {.what = "blood strike", .skill = "BloodStrike", .damage = 141, .casterHP = 800, .casterEnergy = 50},
        {.what = "blood is paid for a miss too",
         .skill = "BloodStrike",
         .learned = {Learn::Extra},
         .aim = {.dod = 100},
         .damage = 0,
         .casterHP = 700},
        {.what = "blood paid by a shield is no healing",
         .skill = "BloodStrike",
         .caster = {.shield = 150, .passives = MakePassives<BladeOfHealing>()},
         .casterHP = 992,
         .healCredit = 42},
        {.what = "reinforcement",
         .skill = "BasicReinforcement",
         .learned = {Learn::Buff, Learn::Extra, Learn::Extra3},
         .aimAt = AimAt::Self,
         .casterBuffs = Texts{"普通攻击无视对方100%的防御,防御恢复的最大生命增加20%，持续4回合"}},
        {.what = "fast speeds up its own cast",
         .skill = "Fast",
         .aimAt = AimAt::Self,
         .casterEnergy = 30,
         .delay = 55},
        {.what = "or makes it free",
         .skill = "Fast",
         .learned = {Learn::Extra, Learn::Extra2},
         .aimAt = AimAt::Self,
         .casterBuffs = Texts{"技能延时减少65%，持续3回合"},
         .delay = 0},
        {.what = "poison cannot be dodged",
         .skill = "LethalPoison",
         .learned = {Learn::Extra},
         .aim = {.def = 50, .dod = 100},
         .damage = 0,
         .aimBuffs = Texts{"每回合造成42点伤害，持续3回合"}},
    });
}

// PrecisionShooting grows in steps with the layers of SetUpArrow: 62 without a layer, 103 with
// one, still 103 with two but with a wound added, and 205 with three. The empty casterBuffs in the
// row with one layer checks that the shot uses the layer up.
TEST_F(HeroSkills, Archer) {
    // Costs can be read off the 50 energy a duellist starts with: the shot without layers ends at
    // 20 and so costs 30, while the cheaper SetUpArrow ends at 47. The chain does 46 to a marked
    // aim, against 41 to an unmarked one, and must not count it once as the aim and again as the
    // marked unit.
    Check({
        {.what = "shot with extra mana",
         .skill = "Shoot",
         .learned = {Learn::ManaGetAfterHit},
         .damage = 41,
         .casterEnergy = 55},
        {.what = "dead strike",
         .skill = "DeadStrike",
         .learned = {Learn::Damage},
         .damage = 80,
         .casterEnergy = 40},
        {.what = "rain", .skill = "RainOfArrows", .damage = 37},
        {.what = "setting up is quick",
         .skill = "SetUpArrow",
         .learned = {Learn::Consume, Learn::Extra},
         .aimAt = AimAt::Self,
         .casterEnergy = 47,
         .casterBuffs = Texts{"搭箭：层数1: 增加下一次精准射击的伤害；另外使自身受到的伤害降低15%"},
         .delay = 101},
        {.what = "no layer", .skill = "PrecisionShooting", .damage = 62, .casterEnergy = 20, .delay = 120},
        {.what = "one layer",
         .skill = "PrecisionShooting",
         .caster = {.buffs = Layers<BuffSetUpArrow>(1)},
         .damage = 103,
         .casterBuffs = Texts{},
         .aimBuffs = Texts{}},
        {.what = "two layers",
         .skill = "PrecisionShooting",
         .caster = {.buffs = Layers<BuffSetUpArrow>(2)},
         .damage = 103,
         .aimBuffs = Texts{kWound}},
        {.what = "three layers",
         .skill = "PrecisionShooting",
         .caster = {.buffs = Layers<BuffSetUpArrow>(3)},
         .damage = 205},
        {.what = "full mark",
         .skill = "MarkTarget",
         .learned = {Learn::Extra, Learn::Extra2, Learn::Extra3, Learn::Extra4},
         .aim = {.dod = 100},
         .aimBuffs = Texts{"增加15%受到的伤害，减少5%造成的伤害，增加5%的技能延时，被攻击后攻击方回复10%"
                           "造成的伤害的生命"}},
        {.what = "chain hits a marked aim once",
         .skill = "ChainShooting",
         .aim = {.buffs = OneBuff<BuffMarkTarget>(10, 0, 0, false)},
         .damage = 46},
    });
}

// Three enemies stand at growing distance, and each skill chooses whom it hits besides its aim.
// The archer is in the list too, so a skill that hurt its own caster would be noticed.
TEST_F(HeroSkills, ArchersPickTheirFurtherTargets) {
    const CharacterPtr archer = AddHero({});
    const CharacterPtr aim = AddEnemy({});
    const CharacterPtr near = AddEnemy({.pos = Cell{2, 4}});
    const CharacterPtr far = AddEnemy({.pos = Cell{2, 5}});
    const CharacterList all{archer, aim, near, far};

    // Two targets without the enhancement, the aim and the nearer enemy; with Extra the far one is
    // hit as well.
    Cast(*archer, "RainOfArrows", *aim);
    EXPECT_THAT(TakeLosses(all), ElementsAre(0, 37, 37, 0));
    Cast(*archer, "RainOfArrows", *aim, {Learn::Extra});
    EXPECT_THAT(TakeLosses(all), ElementsAre(0, 37, 37, 37));

    // There is one mark at a time: marking the far enemy removes it from the near one. The chain
    // then jumps from the aim to the marked enemy and passes over the near one.
    Cast(*archer, "MarkTarget", *near);
    Cast(*archer, "MarkTarget", *far);
    EXPECT_THAT(BuffTexts(*near), IsEmpty());
    Cast(*archer, "ChainShooting", *aim);
    EXPECT_THAT(TakeLosses(all), ElementsAre(0, 41, 0, 46));

    // Two casts give the two layers at which the shot also strikes a second enemy for the full
    // 103. It takes the near one, not the marked one.
    Cast(*archer, "SetUpArrow", *archer);
    Cast(*archer, "SetUpArrow", *archer);
    Cast(*archer, "PrecisionShooting", *aim);
    EXPECT_THAT(TakeLosses(all), ElementsAre(0, 103, 103, 0));
}

// Flame depends on the burn layers of its aim: 92 without any, 153 from one layer on, healing from
// two, a stun from three. A hit uses the layers up, while a miss must leave them.
TEST_F(HeroSkills, Mage) {
    // FireBall costs 10 of 50 mana, and its 110 damage is worked out from the 50. With two layers
    // Flame heals its caster by the damage done, 100 + 153 = 253, and still costs 30, as it does
    // without layers. The three layers kept after a miss are expected as a single text.
    Check({
        {.what = "fireball counts the mana before its cost",
         .skill = "FireBall",
         .learned = {Learn::FullOfEnergy},
         .damage = 110,
         .casterEnergy = 40},
        {.what = "ice",
         .skill = "IceArrow",
         .learned = {Learn::Buff},
         .damage = 61,
         .aimBuffs = Texts{"增加10%技能延时，持续4回合"}},
        {.what = "burn",
         .skill = "Burn",
         .learned = {Learn::Extra},
         .damage = 61,
         .aimBuffs = Texts{"加强下一次烈焰的效果，并降低2魔抗"}},
        {.what = "the puppet's claw",
         .skill = "PoisonClaw",
         .damage = 41,
         .casterEnergy = 35,
         .aimBuffs = Texts{kWound}},
        {.what = "flame alone", .skill = "Flame", .damage = 92, .casterEnergy = 20},
        {.what = "one layer",
         .skill = "Flame",
         .caster = {.hp = 100},
         .aim = {.buffs = Layers<BuffBurn>(1)},
         .damage = 153,
         .casterHP = 100,
         .aimBuffs = Texts{}},
        {.what = "two layers heal, at no further cost",
         .skill = "Flame",
         .caster = {.hp = 100},
         .aim = {.buffs = Layers<BuffBurn>(2)},
         .casterHP = 253,
         .casterEnergy = 20,
         .aimBuffs = Texts{},
         .delay = 110},
        {.what = "three layers stun",
         .skill = "Flame",
         .aim = {.buffs = Layers<BuffBurn>(3)},
         .aimBuffs = Texts{"晕眩一回合"}},
        {.what = "a miss keeps the layers",
         .skill = "Flame",
         .aim = {.dod = 100, .buffs = Layers<BuffBurn>(3)},
         .aimBuffs = Texts{"加强下一次烈焰的效果"}},
    });
}

// Rewards for kills are permanent within a battle but capped, so the test makes more kills than
// the cap pays for.
TEST_F(HeroSkills, KillRewardsAreLimitedPerBattle) {
    const CharacterPtr hero = AddHero({});
    const CharacterPtr ally = AddHero({.pos = kNextToHero, .hp = 100});
    // The victim has 1 life, yet the ally's heal is taken from the full 153 and not from the life
    // that was left to lose.
    Cast(*hero, "Flame", *AddEnemy({.pos = Cell{0, 5}, .hp = 1, .buffs = Layers<BuffBurn>(3)}));
    EXPECT_EQ(ally->status.curHP, 100 + 76);  // Half of 153, to the even neighbour.

    // Every round kills one enemy with each skill, on cells of its own. After three kills each,
    // magic has grown by just 2, from 61 to 63, and maximum life by 5, from 1000 to 1005.
    for (int x = 1; x < 4; ++x) {
        Cast(*hero, "Flame", *AddEnemy({.pos = Cell{x, 5}, .hp = 1, .buffs = Layers<BuffBurn>(3)}),
             {Learn::Extra});
        Cast(*hero, "AngerSlash", *AddEnemy({.pos = Cell{x, 6}, .hp = 1}));
    }
    EXPECT_EQ(hero->magAdded, 2);
    EXPECT_EQ(hero->status.GetMag(), 63);
    EXPECT_EQ(hero->hpAdded, 5);
    EXPECT_EQ(hero->status.GetMaxHP(), 1005);
}

// Covers defence, threat and delay. The blessing has one holder at a time: casting it on the ally
// takes it off the caster, and on the caster itself it lasts 4 turns instead of 3.
// RageRegeneration leaves life at 100 when cast and heals only on later turns.
TEST_F(HeroSkills, Tank) {
    // Defend restores 100 life, and 300 when reinforced. WrathStrike makes 205 threat from 41
    // damage, five times as much, and Mockery makes 164, four times 41, with no damage and even
    // against 100 dodge. The two FullForceStrike rows sit on either side of a limit: 49 anger
    // leaves no wound, 50 does. DelayedAttack pushes its aim back by 6, but by nothing if it
    // misses.
    Check({
        {.what = "defend",
         .skill = "Defend",
         .learned = {Learn::Extra, Learn::AngerGetAfterCast},
         .aimAt = AimAt::Self,
         .caster = {.hp = 100},
         .casterHP = 200,
         .casterEnergy = 60,
         .casterBuffs = Texts{"减少70%受到的伤害"},
         .delay = 105},
        {.what = "reinforced defend",
         .skill = "Defend",
         .aimAt = AimAt::Self,
         .caster = {.hp = 100, .buffs = OneBuff<BuffBasicReinforcement>(70, false, true, 3)},
         .casterHP = 400},
        {.what = "regeneration heals later",
         .skill = "RageRegeneration",
         .learned = {Learn::Extra},
         .aimAt = AimAt::Self,
         .caster = {.hp = 100},
         .casterHP = 100,
         .casterBuffs =
             Texts{"每回合恢复10%最大生命，并最多消耗20点怒气，每消耗一点怒气，恢复1.5%最大生命，持续3回合"}},
        {.what = "dodge",
         .skill = "Dodge",
         .learned = {Learn::Extra},
         .aimAt = AimAt::Self,
         .casterBuffs = Texts{"增加50%的闪避，并且每回合恢复10%已损血量，持续3回合"}},
        {.what = "the blessing leaves its last holder",
         .skill = "ProtectingBlessing",
         .learned = {Learn::Extra},
         .aimAt = AimAt::Ally,
         .caster = {.buffs = OneBuff<BuffProtectingBlessing>(30, false, 3, 0)},
         .casterBuffs = Texts{},
         .aimBuffs = Texts{"降低40%受到的伤害,造成的仇恨70%转移给施放者，持续3回合"}},
        {.what = "and lasts longer on its caster",
         .skill = "ProtectingBlessing",
         .aimAt = AimAt::Self,
         .casterBuffs = Texts{"降低30%受到的伤害,造成的仇恨70%转移给施放者，持续4回合"}},
        {.what = "wrath", .skill = "WrathStrike", .learned = {Learn::Extra}, .damage = 41, .threat = 205},
        {.what = "49 anger",
         .skill = "FullForceStrike",
         .caster = {.energy = 49, .energyType = kAnger},
         .damage = 102,
         .casterEnergy = 5,
         .aimBuffs = Texts{}},
        {.what = "50 anger from the side",
         .skill = "FullForceStrike",
         .learned = {Learn::BackStab},
         .aim = {.facing = Direction::Left},
         .damage = 129,
         .aimBuffs = Texts{kWound}},
        {.what = "mockery",
         .skill = "Mockery",
         .learned = {Learn::AddDelay},
         .aim = {.dod = 100},
         .damage = 0,
         .casterEnergy = 40,
         .threat = 164,
         .delay = 110,
         .aimDelay = 1},
        {.what = "push back",
         .skill = "DelayedAttack",
         .learned = {Learn::AddDelay},
         .damage = 41,
         .aimDelay = 6},
        {.what = "not on a miss", .skill = "DelayedAttack", .aim = {.dod = 100}, .aimDelay = 0},
    });
}

// Here healed is what the aim gains, apart from the caster's own life. GroupHeal gives more to the
// one who is worse off: the ally at 100 life gets 46, the caster at 900 gets 31 and ends at 931.
// Recover heals nothing when cast, since its 46 come turn by turn.
TEST_F(HeroSkills, Priest) {
    Check({
        {.what = "greater heal",
         .skill = "GreaterHeal",
         .aimAt = AimAt::Ally,
         .aim = {.hp = 100},
         .healed = 62,
         .casterEnergy = 40},
        {.what = "group heal weighs each ally",
         .skill = "GroupHeal",
         .learned = {Learn::Heal, Learn::Blessing},
         .aimAt = AimAt::Ally,
         .caster = {.hp = 900},
         .aim = {.hp = 100},
         .healed = 46,
         .casterHP = 931,
         .casterEnergy = 30},
        {.what = "shield",
         .skill = "HolyShield",
         .learned = {Learn::Shield},
         .aimAt = AimAt::Ally,
         .aimShield = 80},
        {.what = "recover",
         .skill = "Recover",
         .learned = {Learn::Consume, Learn::Extra},
         .aimAt = AimAt::Ally,
         .caster = {.passives = MakePassives<LifeLine>()},
         .aim = {.hp = 500},
         .healed = 0,
         .casterEnergy = 42,
         .aimBuffs = Texts{"每回合恢复46点生命，5点能量持续3回合"}},
        {.what = "mana gift",
         .skill = "MagicTeleportation",
         .learned = {Learn::ManaGet, Learn::Extra, Learn::Extra2},
         .aimAt = AimAt::Ally,
         .aim = {.hp = 100},
         .healed = 15,
         .casterEnergy = 30,
         .aimEnergy = 76,
         .aimBuffs = Texts{"每回合恢复5点魔法，持续2回合"}},
        {.what = "power",
         .skill = "UnrivaledPower",
         .learned = {Learn::Extra},
         .aimAt = AimAt::Ally,
         .aimBuffs = Texts{"增加50%的物理伤害，持续3回合"}},
        {.what = "devout meditation",
         .skill = "Meditate",
         .learned = {Learn::ManaGetAfterCast, Learn::Extra2},
         .aimAt = AimAt::Self,
         .caster = {.passives = MakePassives<Devout>()},
         .casterEnergy = 80,
         .casterBuffs = Texts{"减少50%受到的伤害"},
         .delay = 105},
        {.what = "totem's gift", .skill = "EnergyRecover", .aimAt = AimAt::Ally, .aimEnergy = 60},
    });
}

// The attack makes 41 threat, and Meditate with Extra halves it, which rounds to 21. The second
// half shows that defending is a state that lasts until another skill, here Heal, ends it.
TEST_F(HeroSkills, MeditationSoothesAndAHealEndsADefence) {
    const CharacterPtr hero = AddHero({});
    const CharacterPtr enemy = AddEnemy({});
    Cast(*hero, "NormalAttack", *enemy);
    Cast(*hero, "Meditate", *hero, {Learn::Extra});
    EXPECT_EQ(ThreatService::GetInstance().GetThreatValue(enemy->id, hero->id), 21);

    Cast(*hero, "Defend", *hero);
    EXPECT_TRUE(hero->status.defending);
    Cast(*hero, "Heal", *hero);
    EXPECT_FALSE(hero->status.defending);
}

// Rows sit right at the limits. DeadStrike needs 10 mana, so 9 is refused, while with Consume 5 is
// enough. BloodStrike must leave its caster alive: 200 life is refused and 201 accepted, even with
// no energy. SetUpArrow stops at two layers unless Extra2 is learned. For EvilRage the mana is
// judged before the puppet, since with 9 mana and no puppet on the field the message is about
// mana.
TEST_F(HeroSkills, Refusals) {
    const struct {
        std::string_view skill;
        Enhancements learned;
        Duellist caster;
        std::string_view refusal;
    } cases[] = {
        {"DeadStrike", {}, {.energy = 9}, "没有足够的魔法"},
        {"DeadStrike", {Learn::Consume}, {.energy = 5}, ""},
        {"Bash", {}, {.energy = 9}, "没有足够的怒气"},
        {"DelayedAttack", {}, {.energy = 19}, "没有足够的能量"},
        {"FullForceStrike", {}, {.energy = 0}, ""},
        {"BloodStrike", {}, {.hp = 200}, "没有足够的生命值"},
        {"BloodStrike", {}, {.hp = 201, .energy = 0}, ""},
        {"SetUpArrow", {}, {.buffs = Layers<BuffSetUpArrow>(2)}, "搭箭最多2层"},
        {"SetUpArrow", {Learn::Extra2}, {.buffs = Layers<BuffSetUpArrow>(2)}, ""},
        {"SummonPuppet", {}, {.energy = 99}, "没有足够的魔法"},
        {"EvilRage", {}, {.energy = 9}, "没有足够的魔法"},
        {"EvilRage", {}, {}, "场上没有血肉傀儡"},
        {"EvilSacrifice", {}, {}, "场上没有可以献祭的傀儡"},
    };
    for (const auto& c : cases) {
        // Without this, heroes from earlier rows would still stand on the field while the next
        // skill is judged.
        ClearField();
        EXPECT_EQ(RefusalOf(*SkillOfUnit(*AddHero(c.caster), c.skill, c.learned)), c.refusal) << c.skill;
    }
}

TEST_F(HeroSkills, TheShieldSitsOutItsCooldown) {
    const CharacterPtr priest = AddHero({});
    // Casts once, then counts down before each question, so the first entry is the answer one turn
    // after the cast. The refusals 2, 1, none mean a cooldown of three turns; with CD learned it
    // is two.
    const auto refusalsAfterACast = [&](const Enhancements& learned) {
        const auto shield = SkillOfUnit(*priest, "HolyShield", learned);
        shield->DoCast(priest->id);
        Texts refusals;
        for (int turn = 0; turn < 3; ++turn) {
            shield->CoolDown();
            refusals.push_back(RefusalOf(*shield));
        }
        return refusals;
    };
    EXPECT_THAT(refusalsAfterACast({}), ElementsAre("技能还需要2回合冷却", "技能还需要1回合冷却", ""));
    EXPECT_THAT(refusalsAfterACast({Learn::CD}), ElementsAre("技能还需要1回合冷却", "", ""));
}

// Checks how a summon's figures come from its caster and which enhancement raises which of them:
// for the puppet, Extra3 lifts speed from 48 to 61 and leaves the rest alone, while Extra and
// Extra2 together lift strength and life.
TEST_F(HeroSkills, SummonsTakeAfterTheirCaster) {
    const struct {
        std::string_view skill;
        Enhancements learned;
        // Strength, healing, speed, life, defence. Life is the summon's current life; the other
        // four come from its property.
        std::array<int, 5> strHelSpdHpDef;
    } cases[] = {
        {"SummonPuppet", {}, {48, 0, 48, 305, 15}},
        {"SummonPuppet", {Learn::Extra, Learn::Extra2}, {61, 0, 48, 381, 15}},
        {"SummonPuppet", {Learn::Extra3}, {48, 0, 61, 305, 15}},
        {"HealTotem", {}, {0, 46, 23, 93, 0}},
        {"HealTotem", {Learn::Extra, Learn::Extra2, Learn::Extra4}, {0, 62, 31, 124, 15}},
        {"EnergyTotem", {Learn::Extra, Learn::Extra3}, {0, 0, 23, 93, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        ClearField();
        // The caster has two passives so that both outcomes can be seen: VigorSurge is handed on
        // to the summon, Devout is not.
        const CharacterPtr caster = AddHero({.passives = MakePassives<Devout, VigorSurge>()});
        const CharacterPtr summon = Summon(*caster, c.skill, kNextToHero, c.learned);
        const BattleCharacterProperty& p = summon->status.property;
        // The array's type is deduced from its elements, so all five values must be int for this
        // comparison to compile.
        EXPECT_EQ((std::array{p.str, p.hel, p.spd, summon->status.curHP, p.def}), c.strHelSpdHpDef);
        EXPECT_FALSE(summon->isEnemy);
        EXPECT_EQ(summon->summonerId, caster->id);
        EXPECT_TRUE(summon->csp.PassiveSkillContains<VigorSurge>());
        EXPECT_FALSE(summon->csp.PassiveSkillContains<Devout>());
    }
}

// Follows one puppet from summoning to sacrifice. The steps depend on each other: the limit of one
// puppet, the choice of target and the sacrifice all need it alive on the field.
TEST_F(HeroSkills, ThePuppetIsEnragedAndSacrificed) {
    const CharacterPtr mage = AddHero({.energy = 100});
    const CharacterPtr enemy = AddEnemy({});
    const CharacterPtr puppet = Summon(*mage, "SummonPuppet", kNextToHero, {Learn::Consume});
    EXPECT_EQ(RefusalOf(*SkillOfUnit(*mage, "SummonPuppet", {Learn::Consume})),
              "血肉傀儡最多只能同时存在一只");

    const auto rage = SkillOfUnit(*mage, "EvilRage", {Learn::Extra3});
    std::string reason;
    // Returns whether the unit may be the target and writes the reason into the string when it may
    // not. The mage is refused, the puppet accepted.
    EXPECT_FALSE(rage->JudgeSpecificObjectives(mage->id, reason));
    EXPECT_EQ(reason, "只能以血肉傀儡为目标");
    EXPECT_TRUE(rage->JudgeSpecificObjectives(puppet->id, reason));
    rage->DoCast(puppet->id);
    EXPECT_THAT(BuffTexts(*puppet),
                ElementsAre("增加100%造成的伤害，50%的暴击伤害，同时受到100%额外伤害，持续3回合"));

    // A shield as large as the 305 life a puppet has in the table above. The sacrifice must kill
    // it all the same, and the enemy is hit for 61 although the mage is the aim.
    puppet->status.curShield = 305;
    Cast(*mage, "EvilSacrifice", *mage);
    EXPECT_EQ(enemy->status.curHP, 1000 - 61);
    EXPECT_FALSE(puppet->status.IsAlive());
    EXPECT_EQ(mage->status.curEnergy, 70);
}

// A new totem removes an older one of its own kind only: the second HealTotem ends the first,
// while the EnergyTotem stays.
TEST_F(HeroSkills, ATotemReplacesItsLikeAndLivesFiveTurnsOrSix) {
    const CharacterPtr priest = AddHero({});
    const CharacterPtr first = Summon(*priest, "HealTotem", kNextToHero);
    const CharacterPtr energy =
        Summon(*priest, "EnergyTotem", kOtherSideOfHero, {Learn::Extra, Learn::Extra2});
    // Shows that a replaced totem dies even if it has a shield.
    first->status.curShield = 20;
    const CharacterPtr second = Summon(*priest, "HealTotem", {2, 1}, {Learn::Extra3});
    EXPECT_FALSE(first->status.IsAlive());
    EXPECT_EQ(DelayOf(*second), 0);
    EXPECT_EQ(energy->csp.activeSkillList.at(0)->GetAimType(), AimType::Friendly);

    // Each call of SettleBuffs stands for one turn of the totem. The EnergyTotem is gone on the
    // fifth, and the HealTotem summoned with Extra3 on the sixth. The loop goes on settling the
    // EnergyTotem after its end, and it must stay dead.
    for (int turn = 1; turn <= 6; ++turn) {
        for (const CharacterPtr& totem : {energy, second}) totem->SettleBuffs(false);
        EXPECT_EQ(energy->status.IsAlive(), turn < 5) << turn;
        EXPECT_EQ(second->status.IsAlive(), turn < 6) << turn;
    }
}

}  // namespace
}  // namespace quorvane
