/// The skills of the bosses Baocang and Xiaohan.
#pragma once

#include "skills/active/summon_skill.h"

namespace quorvane {

/// Hits the aim and every opponent behind it. It is castable without the anger that it takes.
class Sweeping final : public SkillOf<Sweeping> {
public:
    // A range of 1 bounds only the choice of the aim; the opponents behind it are struck although
    // they stand farther off. The braces in the text take the damage, which is the caster's
    // physical power times 1.0.
    static constexpr SkillTraits kTraits{.className = "Sweeping",
                                         .name = "横扫",
                                         .icon = SkillSpriteManager::Active_Sweeping,
                                         .range = 1,
                                         .cost = {.energy = 10},
                                         .power = Physical(1.0f),
                                         .text = "：对目标方向锥形范围造成<color=red>{}</color>点物理伤害"};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
};

/// Raises a shadow of every hero. Its cooldown stands still while a shadow lives.
class ShadowSummoning final : public SummonSkillOf<ShadowSummoning> {
public:
    // The aim is the caster itself, so nobody picks a target or a cell. No power is set because
    // the cast deals no damage, and the text therefore has no braces to fill.
    static constexpr SkillTraits kTraits{.className = "ShadowSummoning",
                                         .name = "影子召唤",
                                         .icon = SkillSpriteManager::Active_ShadowSummoning,
                                         .clip = SoundManager::evilMagic,
                                         .aim = AimType::Self,
                                         .cooldown = {.turns = 10, .atStart = 5, .refusal = "技能在CD中"},
                                         .text = "：为所有敌人召唤一个影子"};
    using SkillOf::SkillOf;

    void DoSummon(Cell pos) override;
    // This replaces the counting down alone. What a cast sets the cooldown to is left to the base
    // class, so a living shadow delays the next cast without lengthening the cooldown itself.
    void CoolDown() override;

private:
    // A string refuses the cast and gives the reason; an empty optional lets it go on. Here the
    // free room on the board decides.
    std::optional<std::string> Refusal() const override { return RefusalOnFullBoard(); }
    // Static, and given the hero as const, so a shadow is built without reaching this skill's
    // caster or changing the hero.
    static std::shared_ptr<Role> CreateShadow(const CharacterController& hero);
};

/// Hits the three farthest opponents, each the harder the more spears it has taken.
class ShadowSpear final : public SkillOf<ShadowSpear> {
public:
    // The aim is the caster because the skill looks for its three victims itself. The ten percent
    // growth is not part of the factor of 1.0, since it differs from one victim to the next.
    static constexpr SkillTraits kTraits{.className = "ShadowSpear",
                                         .name = "暗影投枪",
                                         .icon = SkillSpriteManager::Active_ShadowSpear,
                                         .clip = SoundManager::shadowSpear,
                                         .aim = AimType::Self,
                                         .cooldown = {.turns = 1, .atStart = 2},
                                         .power = Magical(1.0f),
                                         .text =
                                             "：对最远的三个敌方单位造成<color=red>{}</color>"
                                             "点法术伤害，对同一敌人每次造成的伤害增加10%"};
    using SkillOf::SkillOf;

    // Asked with one victim's id, as the growth belongs to that unit. Being const, it cannot count
    // a spear in this skill's own fields.
    std::optional<DamageRange> EffectEstimate(int aimId) const override;

private:
    void Resolve(int aimId) override;
};

/// Marks the aim, and hits a marked one tenfold.
class TwoStrikeKill final : public SkillOf<TwoStrikeKill> {
public:
    // The factor of 1.0 is that of the marking hit. With a power of 40, that hit starts from 40
    // and the one on a marked unit from 400.
    static constexpr SkillTraits kTraits{.className = "TwoStrikeKill",
                                         .name = "二击必杀",
                                         .icon = SkillSpriteManager::Active_TwoStrikeKill,
                                         .range = 1,
                                         .power = Physical(1.0f),
                                         .text =
                                             "：对敌方单位造成<color=red>{}</color>"
                                             "点物理伤害, 第二次对同一目标造成伤害则造成10倍伤害"};
    using SkillOf::SkillOf;

    // The answer turns on whether the aim is marked at the moment of asking, so an estimate taken
    // before a strike does not hold after it.
    std::optional<DamageRange> EffectEstimate(int aimId) const override;

private:
    void Resolve(int aimId) override;
};

}  // namespace quorvane
