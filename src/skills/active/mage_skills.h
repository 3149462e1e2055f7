/// The plain magic attack and the mages' fire and frost.
#pragma once

#include "skills/active/active_skill.h"

namespace quorvane {

/// The first skill of everyone who attacks with magic.
class Orbz final : public SkillOf<Orbz> {
public:
    // Has no fixed text, because the sentence grows when ManaGetAfterHit is present; Describe
    // builds it instead.
    static constexpr SkillTraits kTraits{.className = "Orbz",
                                         .name = "魔法球",
                                         .icon = SkillSpriteManager::Active_Orbz,
                                         .clip = SoundManager::arcaneMagic,
                                         .range = 3,
                                         .power = Magical(1.0f),
                                         .enhancements = {Damage, Delay, FullOfEnergy, ManaGetAfterHit}};
    using SkillOf::SkillOf;

private:
    std::string Describe() const override;
};

/// A harder spell.
class FireBall final : public SkillOf<FireBall> {
public:
    // The whole skill lives in these traits, with no override of its own. The single placeholder
    // in the text stands for the damage amount.
    static constexpr SkillTraits kTraits{.className = "FireBall",
                                         .name = "火球术",
                                         .icon = SkillSpriteManager::Active_FireBall,
                                         .clip = SoundManager::fireball,
                                         .range = 3,
                                         .cost = ManaCost(10),
                                         .power = Magical(1.5f),
                                         .enhancements = {Damage, Delay, Consume, FullOfEnergy},
                                         .text = "：对敌方单位造成<color=red>{}</color>点魔法伤害"};
    using SkillOf::SkillOf;
};

/// Slows the aim's next casts.
class IceArrow final : public SkillOf<IceArrow> {
public:
    // Has the same power factor as Orbz, 1.0, but costs 10 mana; what the mana buys is the debuff
    // that Resolve attaches to the hit.
    static constexpr SkillTraits kTraits{.className = "IceArrow",
                                         .name = "寒冰箭",
                                         .icon = SkillSpriteManager::Active_IceArrow,
                                         .clip = SoundManager::iceMagic,
                                         .range = 3,
                                         .cost = ManaCost(10),
                                         .power = Magical(1.0f),
                                         .enhancements = {Damage, Delay, Consume, Buff}};
    using SkillOf::SkillOf;

private:
    // Takes the duration from BuffTurns, as Describe does, so the number shown and the number
    // applied stay equal.
    void Resolve(int aimId) override;
    std::string Describe() const override;
};

/// Leaves a layer for `Flame` on the aim.
class Burn final : public SkillOf<Burn> {
public:
    // The 2 points of magic resistance are written out both in this enhancement text and in
    // Describe, so a change to the number has to reach both.
    static constexpr SkillTraits kTraits{
        .className = "Burn",
        .name = "灼烧",
        .icon = SkillSpriteManager::Active_Burn,
        .clip = SoundManager::fireball,
        .range = 3,
        .cost = ManaCost(10),
        .power = Magical(1.0f),
        .enhancements = {Damage, Delay, Consume, {Extra, "{}每层BUFF使目标的魔抗减少2点"}},
        .formula = "自身法伤 * 1"};
    using SkillOf::SkillOf;

private:
    // Passes Has(Extra) into the new layer, so the resistance effect is decided by the skill that
    // casts, at the time of the cast.
    void Resolve(int aimId) override;
    std::string Describe() const override;
};

/// Spends the aim's burn layers: one adds power, two heal the party, three stun, and a kill then adds magic.
class Flame final : public SkillOf<Flame> {
public:
    // The power of 1.5 holds only for an aim without burn. EffectEstimate replaces it otherwise,
    // so changing it here leaves the burning case as it was.
    static constexpr SkillTraits kTraits{
        .className = "Flame",
        .name = "烈焰",
        .icon = SkillSpriteManager::Active_Flame,
        .clip = SoundManager::fireball,
        .range = 3,
        .cost = ManaCost(30),
        .power = Magical(1.5f),
        .enhancements = {Damage, Delay, Execute, {Extra, "{}每场战斗击杀增加法伤的机会多一次"}}};
    using SkillOf::SkillOf;

    // Depends on the aim's present layers, so the result for one aim can change between two calls.
    std::optional<DamageRange> EffectEstimate(int aimId) const override;
    // Reports the stored share and computes nothing itself, so it is meaningful only once
    // HealParty has run in the cast.
    std::optional<StatusChangeEntity> RecoverySkills(int aimId) const override;

private:
    void Resolve(int aimId) override;
    std::string Describe() const override;
    // Expects the damage that the hit really dealt, not the estimate; Resolve calls it only when
    // that is not 0.
    void HealParty(int damage);
    // Can be const because it changes the caster's controller and status, not the skill.
    void RewardKill() const;
    // Serves both the limit in RewardKill and the number in Describe, which keeps the rule and its
    // text together.
    int RewardsPerBattle() const { return Has(Extra) ? 2 : 1; }

    int healPerCharacter_ = 0;  ///< Each ally's share of the cast under way.
};

}  // namespace quorvane
