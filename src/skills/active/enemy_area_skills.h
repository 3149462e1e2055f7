/// The skills with which ordinary enemies strike several units, or strike together.
#pragma once

#include "enemies/ai/enemy_ai.h"
#include "skills/active/active_skill.h"

namespace quorvane {

/// Cast once, it marks the aim. Cast on the marked unit, it goes off on all opponents within a cell of it.
class Detonation : public ActiveSkill {
public:
    /// None except while it goes off.
    std::optional<DamageRange> EffectEstimate(int aimId) const override;

protected:
    using ActiveSkill::ActiveSkill;

    template <class Mark>
    void MarkOrDetonate(int aimId);

private:
    virtual float PowerOnEach(int aimCount) const = 0;

    int aimCount_ = 0;  ///< The units that the detonation under way hits.
};

/// Its power is shared among those it hits.
class ArcaneCollision final : public SkillOf<ArcaneCollision, Detonation> {
public:
    static constexpr SkillTraits kTraits{.className = "ArcaneCollision",
                                         .name = "奥术冲撞",
                                         .icon = SkillSpriteManager::Active_ArcaneCollision,
                                         .clip = SoundManager::arcaneMagic,
                                         .range = 99,
                                         .power = Magical(1.5f),
                                         .text =
                                             "：对敌方单位造成<color=red>{}</color>"
                                             "点魔法伤害，由一格范围内的敌人分摊伤害"};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
    float PowerOnEach(int aimCount) const override;
};

/// Each of those it hits takes its full power.
class BigMagicBall final : public SkillOf<BigMagicBall, Detonation> {
public:
    static constexpr SkillTraits kTraits{.className = "BigMagicBall",
                                         .name = "大魔法球",
                                         .icon = SkillSpriteManager::Active_BigMagicBall,
                                         .clip = SoundManager::arcaneMagic,
                                         .range = 99,
                                         .power = Magical(1.0f),
                                         .text = "：对1格内的敌方单位造成<color=red>{}</color>点魔法伤害"};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
    float PowerOnEach(int /*aimCount*/) const override { return CasterPower(DamageType::Magic); }
};

/// Hits every opponent and leaves a lasting weakness to magic. It rests a turn longer than it says.
class AcidRain final : public SkillOf<AcidRain> {
public:
    static constexpr SkillTraits kTraits{.className = "AcidRain",
                                         .name = "酸雨",
                                         .icon = SkillSpriteManager::Active_AcidRain,
                                         .clip = SoundManager::shadowMagic,
                                         .aim = AimType::EnemyAll,
                                         .cost = ManaCost(30),
                                         .cooldown = {.turns = 2, .atStart = 3},
                                         .power = Magical(0.7f),
                                         .text =
                                             "：对敌方所有单位造成<color=red>{}</color>"
                                             "点魔法伤害,并附加1层法术易伤"};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
    void StartCooldown() override { cd = GetSkillCD() + 2; }
};

/// Hits every opponent.
class MagicBlast final : public SkillOf<MagicBlast> {
public:
    static constexpr SkillTraits kTraits{.className = "MagicBlast",
                                         .name = "奥能爆炸",
                                         .icon = SkillSpriteManager::Active_MagicBlast,
                                         .clip = SoundManager::arcaneMagic,
                                         .aim = AimType::EnemyAll,
                                         .cost = ManaCost(20),
                                         .cooldown = {.turns = 1, .atStart = 2},
                                         .power = Magical(0.7f),
                                         .text = "：对敌方单位所有造成<color=red>{}</color>点魔法伤害"};
    using SkillOf::SkillOf;
};

/// Pulls opponents onto the free cells around the caster, and hits everyone there, allies too.
class Whirlwind final : public SkillOf<Whirlwind> {
public:
    static constexpr SkillTraits kTraits{.className = "Whirlwind",
                                         .name = "旋风斩",
                                         .icon = SkillSpriteManager::Active_Whirlwind,
                                         .clip = SoundManager::whirlwind,
                                         .aim = AimType::EnemyAll,
                                         .cooldown = {.turns = 3, .atStart = 2},
                                         .power = Physical(0.7f),
                                         .text =
                                             "：将敌方单位拉到自己身边并对齐其造成<color=red>{}</color>"
                                             "点物理伤害"};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
};

/// Makes every other archer of the caster's side shoot the aim. Their shots hold the next turn back.
class Salvo final : public SkillOf<Salvo>, public EnemyAICanCast {
public:
    static constexpr SkillTraits kTraits{.className = "Salvo",
                                         .name = "齐射",
                                         .icon = SkillSpriteManager::Active_Salvo,
                                         .clip = SoundManager::flagWaving,
                                         .range = 3,
                                         .cooldown = {.turns = 1},
                                         .text = "：指挥所有弓箭手对目标发起齐射"};
    using SkillOf::SkillOf;

    bool CanCastToAimWithReasonByAI(int /*aimId*/) const override { return true; }

private:
    void Resolve(int aimId) override;
    std::optional<std::string> Refusal() const override;
    void StartCooldown() override;
};

}  // namespace quorvane
