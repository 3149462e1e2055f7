/// The archers' skills.
#pragma once

#include "skills/active/active_skill.h"

namespace quorvane {

/// The first skill of every archer.
class Shoot final : public SkillOf<Shoot> {
public:
    // Public because SkillOf reads T::kTraits to construct the base. There is no text here, since
    // Describe builds the sentence itself. New enhancements belong at the end of the list, as
    // learned ones are stored by position.
    static constexpr SkillTraits kTraits{.className = "Shoot",
                                         .name = "射击",
                                         .icon = SkillSpriteManager::Active_Shoot,
                                         .power = Physical(1.0f),
                                         .enhancements = {Damage, Delay, LongShoot, ManaGetAfterHit}};
    using SkillOf::SkillOf;

private:
    // Needed for the mana clause, which appears only once ManaGetAfterHit is learned; the traits'
    // text has room for the amount alone.
    std::string Describe() const override;
};

/// A harder shot.
class DeadStrike final : public SkillOf<DeadStrike> {
public:
    // The traits are the whole skill: the base hits the aim with 1.5 times the strength and puts
    // the amount into the text. A roster template shows the factor, 1.5 or 1.95 with Damage,
    // beside the property's name.
    static constexpr SkillTraits kTraits{.className = "DeadStrike",
                                         .name = "致死射击",
                                         .icon = SkillSpriteManager::Active_DeadStrike,
                                         .cost = ManaCost(10),
                                         .power = Physical(1.5f),
                                         .enhancements = {Damage, Consume, Delay, Execute},
                                         .text = "：对敌方单位造成<color=red>{}</color>点物理伤害"};
    using SkillOf::SkillOf;
};

/// Hits the aim and its side's units around it.
class RainOfArrows final : public SkillOf<RainOfArrows> {
public:
    // The placeholder in an enhancement's text takes the skill's name, filled in by
    // GetEnhancementDescription.
    static constexpr SkillTraits kTraits{
        .className = "RainOfArrows",
        .name = "箭雨",
        .icon = SkillSpriteManager::Active_RainOfArrows,
        .clip = SoundManager::rainOfArrows,
        .cost = ManaCost(10),
        .power = Physical(0.9f),
        .enhancements = {Damage, Consume, Delay, {Extra, "{}范围伤害扩大1格"}}};
    using SkillOf::SkillOf;

private:
    // The base knows only a single aim or all opponents, so an area around the aim needs its own
    // step.
    void Resolve(int aimId) override;
    std::string Describe() const override;
    // Shared by Resolve and Describe, so that the area hit and the area shown stay equal.
    int Radius() const { return Has(Extra) ? 2 : 1; }
};

/// Adds a layer for the next `PrecisionShooting`.
class SetUpArrow final : public SkillOf<SetUpArrow> {
public:
    // With no power there is no damage estimate, and the effect has to come from Resolve. The cost
    // of 6 falls to 3 with Consume.
    static constexpr SkillTraits kTraits{
        .className = "SetUpArrow",
        .name = "搭箭",
        .icon = SkillSpriteManager::Active_SetUpArrow,
        .clip = SoundManager::defend,
        .aim = AimType::Self,
        .range = 0,
        .delay = 1,
        .cost = ManaCost(6),
        .enhancements = {Delay,
                         Consume,
                         {Extra, "{}每层搭建等级减少15%所受伤害"},
                         {Extra2, "{}可以额外叠加一次，使得精准射击必然暴击"}}};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
    // Asked only after energy and cooldown have passed, so the layer limit is the last reason a
    // player sees.
    std::optional<std::string> Refusal() const override;
    std::string Describe() const override;
    std::string DescribeNextLayer() const;
};

/// Spends the caster's arrow layers: one adds power, two spread the hit and wound, three make it critical.
class PrecisionShooting final : public SkillOf<PrecisionShooting> {
public:
    // The 1.5 is the power without layers. The layered figures are written out in the source, as
    // 2.5 in EffectEstimate and as a ratio in Describe, so all three have to change together.
    static constexpr SkillTraits kTraits{.className = "PrecisionShooting",
                                         .name = "精准射击",
                                         .icon = SkillSpriteManager::Active_PrecisionShooting,
                                         .delay = 20,
                                         .cost = ManaCost(30),
                                         .power = Physical(1.5f),
                                         .enhancements = {Damage, Consume, Delay, Execute}};
    using SkillOf::SkillOf;

    // Overridden because the power depends on the caster's layers at the moment of asking, which
    // the traits cannot express.
    std::optional<DamageRange> EffectEstimate(int aimId) const override;

private:
    void Resolve(int aimId) override;
    // A roster template explains the layers in general; a unit's copy describes the shot that its
    // present layers would give.
    std::string Describe() const override;
};

/// Weakens one enemy at a time, and makes it the second target of `ChainShooting`.
class MarkTarget final : public SkillOf<MarkTarget> {
public:
    // The 5% steps in these texts repeat numbers that Resolve passes to the buff, so both must
    // change together. There is no power, so the mark itself has no damage estimate.
    static constexpr SkillTraits kTraits{
        .className = "MarkTarget",
        .name = "标记目标",
        .icon = SkillSpriteManager::Active_MarkTarget,
        .clip = SoundManager::arcaneMagic,
        .cost = ManaCost(10),
        .enhancements = {{Extra, "{}使得目标受到的伤害增加5%"},
                         {Extra2, "{}使得目标的技能延时增加5%"},
                         {Extra3, "{}使得目标造成的伤害降低5%"},
                         {Extra4, "{}使得攻击被标记的目标时恢复造成伤害10%的生命"}}};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
    std::string Describe() const override;
    // The percentage by which the target takes more damage: 10, or 15 with Extra. The buff and the
    // description both take it from here.
    int Vulnerability() const { return Has(Extra) ? 15 : 10; }
};

/// Hits the aim, and the marked enemy wherever it stands.
class ChainShooting final : public SkillOf<ChainShooting> {
public:
    // The formula is for roster templates: with a factor of 1, Amount would otherwise show the
    // property's name alone. Owned copies show the number instead.
    static constexpr SkillTraits kTraits{.className = "ChainShooting",
                                         .name = "连锁射击",
                                         .icon = SkillSpriteManager::Active_ChainShooting,
                                         .cost = ManaCost(10),
                                         .power = Physical(1.0f),
                                         .enhancements = {Damage, Consume, LongShoot, Delay},
                                         .text =
                                             "：对目标造成<color=red>{}</color>"
                                             "点物理伤害，若攻击的不是标记目标，则对其造成同样伤害",
                                         .formula = "自身攻击力 * 1"};
    using SkillOf::SkillOf;

private:
    // Builds the list of one or two targets; the power and the description stay with the base.
    void Resolve(int aimId) override;
};

}  // namespace quorvane
