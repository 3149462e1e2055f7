/// The priests' heals, shield and support, and the meditation of everyone who uses mana.
#pragma once

#include "enemies/ai/enemy_ai.h"
#include "skills/active/active_skill.h"

namespace quorvane {

/// Heals one ally by a multiple of the caster's healing power.
class SingleHeal : public ActiveSkill {
public:
    // Multiplies HealFactor by the caster's healing power: with 30, Heal starts from 30 and
    // GreaterHeal from 60, before Recovery applies its factors.
    std::optional<StatusChangeEntity> RecoverySkills(int aimId) const override;

protected:
    using ActiveSkill::ActiveSkill;

private:
    // The one thing a derived heal must supply. Being private, it can be overridden there but is
    // called only from this class.
    virtual int HealFactor() const = 0;
    // Shared by the derived heals, so a change here reaches both Heal and GreaterHeal.
    void Resolve(int aimId) override;
    std::string Describe() const override;
};

/// The first skill of every priest.
class Heal final : public SkillOf<Heal, SingleHeal> {
public:
    // The enhancement has to be written with its enum's name here, because inside this class plain
    // Heal means the class itself.
    static constexpr SkillTraits kTraits{
        .className = "Heal",
        .name = "治疗术",
        .icon = SkillSpriteManager::Active_Heal,
        .clip = SoundManager::lightMagic,
        .aim = AimType::Friendly,
        .range = 3,
        .enhancements = {SkillEnhancementType::Heal, Delay, Blessing, ReduceThreat}};
    using SkillOf::SkillOf;

private:
    int HealFactor() const override { return 1; }
};

/// Twice the heal. Records know it by a longer name than any other skill.
class GreaterHeal final : public SkillOf<GreaterHeal, SingleHeal> {
public:
    // Since records know the skill by className, shortening the string would cut it off from them.
    // It does not need to match the C++ name.
    static constexpr SkillTraits kTraits{
        .className = "Assets.Scripts.Skills.ActiveSkills.Player.Priest.GreaterHeal",
        .name = "强效治疗术",
        .icon = SkillSpriteManager::Active_GreaterHeal,
        .clip = SoundManager::lightMagic,
        .aim = AimType::Friendly,
        .range = 3,
        .cost = ManaCost(10),
        .enhancements = {Heal, Delay, Blessing, ReduceThreat}};
    using SkillOf::SkillOf;

private:
    // A whole number, so the product with the healing power has no fraction to cut, unlike in
    // GroupHeal.
    int HealFactor() const override { return 2; }
};

/// Heals every unit of the party's side.
class GroupHeal final : public SkillOf<GroupHeal> {
public:
    // The range is 0 because no single aim is picked; the cast goes to all living units on the
    // party's side.
    static constexpr SkillTraits kTraits{.className = "GroupHeal",
                                         .name = "群体治疗术",
                                         .icon = SkillSpriteManager::Active_GroupHeal,
                                         .clip = SoundManager::lightMagic,
                                         .aim = AimType::FriendlyAll,
                                         .range = 0,
                                         .cost = ManaCost(20),
                                         .enhancements = {Heal, Delay, Blessing, ReduceThreat}};
    using SkillOf::SkillOf;

    // Gives the same base amount for every ally, as it comes from the caster alone; only Recovery
    // looks at the aim.
    std::optional<StatusChangeEntity> RecoverySkills(int aimId) const override;

private:
    // Used by both the healing and its text, so changing it here is enough for the two to agree.
    static constexpr float kFactor = 0.8f;

    void Resolve(int aimId) override;
    std::string Describe() const override;
};

/// Shields one ally.
class HolyShield final : public SkillOf<HolyShield> {
public:
    // The only skill in this file with a cooldown: two turns between casts, with the shared
    // refusal text for the turns left.
    static constexpr SkillTraits kTraits{.className = "HolyShield",
                                         .name = "圣盾术",
                                         .icon = SkillSpriteManager::Active_HolyShield,
                                         .clip = SoundManager::lightMagic,
                                         .aim = AimType::Friendly,
                                         .range = 3,
                                         .cost = ManaCost(10),
                                         .cooldown = {.turns = 2, .refusal = kTurnsLeftRefusal},
                                         .enhancements = {Shield, Delay, CD, Consume}};
    using SkillOf::SkillOf;

    // Fills shieldChange in place of hpChange, so the aim's hit points are untouched. A healing
    // power of 25 gives a base shield of 50.
    std::optional<StatusChangeEntity> RecoverySkills(int aimId) const override;

private:
    static constexpr int kFactor = 2;

    void Resolve(int aimId) override;
    std::string Describe() const override;
};

/// A heal over time, whose caster-side factors are fixed at the cast.
class Recover final : public SkillOf<Recover> {
public:
    // Offers Buff where the direct heals offer Heal: what it leaves behind is a timed buff, not an
    // instant amount.
    static constexpr SkillTraits kTraits{
        .className = "Recover",
        .name = "恢复",
        .icon = SkillSpriteManager::Active_Recover,
        .clip = SoundManager::lightMagic,
        .aim = AimType::Friendly,
        .range = 3,
        .cost = ManaCost(15),
        .enhancements = {Buff, Delay, Consume, {Extra, "{}每回合同时给目标恢复5点能量"}}};
    using SkillOf::SkillOf;

private:
    // Needs no RecoverySkills override, because nothing is restored at the cast itself; the buff
    // carries the amount per turn, its caster and its duration.
    void Resolve(int aimId) override;
    std::string Describe() const override;
};

/// Gives mana to another ally.
class MagicTeleportation final : public SkillOf<MagicTeleportation> {
public:
    // The 2 turns and 5 mana of the first extra, and the half of the healing power in the second,
    // are repeated as numbers in the source file.
    static constexpr SkillTraits kTraits{
        .className = "MagicTeleportation",
        .name = "魔法输送",
        .icon = SkillSpriteManager::Active_MagicTeleportation,
        .clip = SoundManager::arcaneMagic,
        .aim = AimType::PartnerMana,
        .range = 3,
        .cost = ManaCost(20),
        .enhancements = {Consume,
                         ManaGet,
                         {Extra, "{}额外给目标添加一个每回合恢复5点魔法的buff，持续2回合"},
                         {Extra2, "{}同时给目标恢复自身治疗能力一半的生命"}}};
    using SkillOf::SkillOf;

    // Always reports the 20 mana, and adds health only with the second extra, so one cast can
    // restore both at once.
    std::optional<StatusChangeEntity> RecoverySkills(int aimId) const override;

private:
    // The lasting mana buff goes along with the recovery, and an empty list is passed when Extra
    // is missing.
    void Resolve(int aimId) override;
    std::string Describe() const override;
};

/// Raises an ally's physical damage for a few turns.
class UnrivaledPower final : public SkillOf<UnrivaledPower>, public EnemyAICanCast {
public:
    // The 15% named in the extra is the step from 35 to 50 in Describe.
    static constexpr SkillTraits kTraits{
        .className = "UnrivaledPower",
        .name = "无双之力",
        .icon = SkillSpriteManager::Active_UnrivaledPower,
        .clip = SoundManager::lightMagic,
        .aim = AimType::Friendly,
        .range = 3,
        .cost = ManaCost(10),
        .enhancements = {Buff, Delay, Consume, {Extra, "{}额外增加15%物理伤害"}}};
    using SkillOf::SkillOf;

    // A filter for the AI's choice of aim. Resolve does not repeat it, so a cast that comes
    // another way can land on a unit that already has the buff.
    bool CanCastToAimWithReasonByAI(int aimId) const override;

private:
    void Resolve(int aimId) override;
    std::string Describe() const override;
};

/// The second skill of everyone who uses mana: some mana, and less damage until the next turn.
class Meditate final : public SkillOf<Meditate> {
public:
    // Costs no mana, so it stays available to a caster who has run out. It sets a delay of its
    // own, 5.
    static constexpr SkillTraits kTraits{.className = "Meditate",
                                         .name = "冥想",
                                         .icon = SkillSpriteManager::Active_Meditate,
                                         .clip = SoundManager::lightMagic,
                                         .aim = AimType::Self,
                                         .range = 0,
                                         .delay = 5,
                                         .enhancements = {Delay,
                                                          ManaGetAfterCast,
                                                          {Extra, "{}在施放后降低20点敌方单位对自己的仇恨值"},
                                                          {Extra2, "{}额外降低20%所受的伤害"}}};
    using SkillOf::SkillOf;

    // Works on the caster's own id and ignores the aim, which matches the Self aim type.
    std::optional<StatusChangeEntity> RecoverySkills(int aimId) const override;

private:
    // Changes threat only after the recovery call, and for living enemies only.
    void Resolve(int aimId) override;
    std::string Describe() const override;
};

}  // namespace quorvane
