/// The poison of the boss Liyan and of its summons, and the cure that the party is lent against it.
#pragma once

#include "skills/active/summon_skill.h"

namespace quorvane {

/// A magic hit that adds a fifteenth to the aim's poison.
class PoisonBall final : public SkillOf<PoisonBall> {
public:
    // Names neither a mana cost nor a cooldown, so these traits put no price on casting it turn
    // after turn.
    static constexpr SkillTraits kTraits{.className = "PoisonBall",
                                         .name = "毒液球",
                                         .icon = SkillSpriteManager::Active_PoisonBall,
                                         .clip = SoundManager::arcaneMagic,
                                         .range = 3,
                                         .power = Magical(1.0f),
                                         .text =
                                             "：对敌方单位造成<color=red>{}</color>"
                                             "点魔法伤害，并使其毒素增加15%",
                                         .formula = "自身法伤 "};
    using SkillOf::SkillOf;

private:
    // Counts the aim's layers before the hit and attaches new poison only if there are some
    // already; an aim without poison takes plain damage.
    void Resolve(int aimId) override;
};

/// Doubles every opponent's poison, and hits each for it at once.
class DoublePoison final : public SkillOf<DoublePoison> {
public:
    // Gives no power, because the damage comes from the aims' poison through EffectEstimate and
    // not from the caster's magic. For the same reason the text has no placeholder for an amount.
    static constexpr SkillTraits kTraits{.className = "DoublePoison",
                                         .name = "毒素翻倍",
                                         .icon = SkillSpriteManager::Active_DoublePoison,
                                         .clip = SoundManager::arcaneMagic,
                                         .aim = AimType::EnemyAll,
                                         .range = 3,
                                         .cooldown = {.turns = 4, .refusal = kTurnsLeftRefusal},
                                         .text = "：使所有目标身上的毒素翻倍，并立刻结算一次伤害"};
    using SkillOf::SkillOf;

    // Returns the same value as lower and upper bound, since the damage follows from the layer
    // count alone. It reads the layers as they are at the call, so before the cast it reports the
    // poison not yet doubled.
    std::optional<DamageRange> EffectEstimate(int aimId) const override;

private:
    // Leaves the aim unused, because both the doubling and the hit go over OpponentIds.
    void Resolve(int aimId) override;
};

/// Summons a warrior who will explode: two from half the caster's hit points down, three from a quarter.
class SummonPoisonousWarrior final : public SummonSkillOf<SummonPoisonousWarrior> {
public:
    // The text promises an explosion after 3 turns, but that wait is kept in the cooldown of
    // ToxicSelfExplosion. Change the two together.
    static constexpr SkillTraits kTraits{.className = "SummonPoisonousWarrior",
                                         .name = "召唤剧毒勇士",
                                         .icon = SkinsManager::PoisonousWarriorPortrait,
                                         .clip = SoundManager::roar,
                                         .aim = AimType::OpenSpace,
                                         .cooldown = {.turns = 15, .atStart = 16, .refusal = "技能在CD中"},
                                         .text = "：在随机位置召唤数个3回合后自爆的剧毒勇士"};
    using SkillOf::SkillOf;

    // Ignores the cell it is given: each warrior goes through PlaceUnitAnywhere, which fits the
    // random position named in the text.
    void DoSummon(Cell pos) override;

private:
    // Looks at the board alone. Warriors from an earlier cast that are still standing do not count
    // against a new one.
    std::optional<std::string> Refusal() const override { return RefusalOnFullBoard(); }
    // Static, with level and magic as arguments, so the unit depends on nothing else of the
    // caster. It builds a new Role at each call and does not place it; DoSummon does that.
    static std::shared_ptr<Role> CreatePoisonousWarrior(int level, float mag);
};

/// Summons a toxic warrior and a toxic mage.
class ToxicSummon final : public SummonSkillOf<ToxicSummon> {
public:
    // Sets no cooldown and no cost, unlike SummonPoisonousWarrior, so Refusal is the only limit
    // this class adds.
    static constexpr SkillTraits kTraits{.className = "ToxicSummon",
                                         .name = "剧毒召唤",
                                         .icon = SkinsManager::ToxicWarrierPortrait,
                                         .clip = SoundManager::roar,
                                         .aim = AimType::OpenSpace,
                                         .text = "：在随机位置召唤一个剧毒战士和剧毒法师"};
    using SkillOf::SkillOf;

    // Reads the caster's magic once for both units and places the warrior before the mage, each
    // without regard to the chosen cell.
    void DoSummon(Cell pos) override;

private:
    std::optional<std::string> Refusal() const override { return RefusalOnFullBoard(); }
    // Unlike CreatePoisonousWarrior it takes no level: these two units are scaled by the caster's
    // magic alone.
    static std::shared_ptr<Role> CreateToxicWarrior(float mag);
    // Takes the magic as a float, so a quarter of 30 enters as 7.5 for the magic, while the speed
    // is cut to 7.
    static std::shared_ptr<Role> CreateToxicMage(float mag);
};

/// Restores an ally in full, whatever the heal factors, and moves its poison onto the boss.
class ToxinTransfer final : public SkillOf<ToxinTransfer> {
public:
    // The text names the boss, and kBossName in the source file names it again for the lookup; a
    // renamed boss needs both changed.
    static constexpr SkillTraits kTraits{
        .className = "ToxinTransfer",
        .name = "毒素转移",
        .icon = SkillSpriteManager::Active_ToxinTransfer,
        .clip = SoundManager::lightMagic,
        .aim = AimType::Friendly,
        .range = 3,
        .cooldown = {.turns = 3, .refusal = kTurnsLeftRefusal},
        .text = "：恢复所有状态，并将毒素转移给厉魇，使其造成和受到的伤害增加"};
    using SkillOf::SkillOf;

    // Returns the aim's full maximum, not what it lacks: at 80 of 200 hit points the change is
    // still 200. It does not go through Recovery as the priests' heals do, which keeps the heal
    // factors out.
    std::optional<StatusChangeEntity> RecoverySkills(int aimId) const override;

private:
    // Heals first, then moves the poison. An aim without poison is healed all the same, and the
    // boss then gets no buff.
    void Resolve(int aimId) override;
};

/// The toxic warrior's hit.
class ToxicAttack final : public SkillOf<ToxicAttack> {
public:
    // Gives no range and no sound, so both stay at the defaults of SkillTraits.
    static constexpr SkillTraits kTraits{.className = "ToxicAttack",
                                         .name = "毒性攻击",
                                         .icon = SkillSpriteManager::Active_ToxicAttack,
                                         .power = Physical(1.0f),
                                         .text =
                                             "：对敌方单位造成<color=red>{}</color>"
                                             "点物理伤害,并附加5点毒素"};
    using SkillOf::SkillOf;

private:
    // Names the caster as the source of the poison by passing characterId along with the layer
    // count.
    void Resolve(int aimId) override;
};

/// The toxic mage's spell.
class GroupInfection final : public SkillOf<GroupInfection> {
public:
    // With a magic of 20 the factor of 0.7 gives 14 damage to each opponent, before their
    // defences.
    static constexpr SkillTraits kTraits{.className = "GroupInfection",
                                         .name = "群体感染",
                                         .icon = SkillSpriteManager::Active_GroupInfection,
                                         .clip = SoundManager::shadowMagic,
                                         .aim = AimType::EnemyAll,
                                         .cost = ManaCost(30),
                                         .cooldown = {.turns = 2, .atStart = 3},
                                         .power = Magical(0.7f),
                                         .text =
                                             "：对敌方所有单位造成<color=red>{}</color>"
                                             "点魔法伤害,并附加5点毒素"};
    using SkillOf::SkillOf;

private:
    // Gives every opponent the same fixed number of layers, whatever the damage or the poison
    // already there.
    void Resolve(int aimId) override;
};

/// The caster falls, and every opponent who does not dodge takes its strength as poison.
class ToxicSelfExplosion final : public SkillOf<ToxicSelfExplosion> {
public:
    // Has no power, as the explosion brings poison instead of damage. The caster's life is not a
    // trait either: Resolve works it out at the cast and passes it on as hpConsume.
    static constexpr SkillTraits kTraits{.className = "ToxicSelfExplosion",
                                         .name = "毒性自爆",
                                         .icon = SkillSpriteManager::Passive_ToxicSelfExplosion,
                                         .clip = SoundManager::smashing,
                                         .aim = AimType::EnemyAll,
                                         .cooldown = {.turns = 3, .atStart = 4}};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
    // Builds the text at run time because the amount follows the caster's strength at a factor of
    // 1, the same value that Resolve uses for the layers.
    std::string Describe() const override;
};

}  // namespace quorvane
