/// The tanks' guards, strikes and taunt.
#pragma once

#include "skills/active/active_skill.h"

namespace quorvane {

/// The second skill of everyone who fights with anger: a small heal, and less damage until the next turn.
class Defend final : public SkillOf<Defend> {
public:
    static constexpr SkillTraits kTraits{
        .className = "Defend",
        .name = "防御",
        .icon = SkillSpriteManager::Active_Defend,
        .clip = SoundManager::defend,
        .aim = AimType::Self,
        .range = 0,
        .delay = 5,
        .enhancements = {{Extra, "{}额外获得20%免伤"}, Delay, Heal, AngerGetAfterCast}};
    using SkillOf::SkillOf;

    std::optional<StatusChangeEntity> RecoverySkills(int aimId) const override;

private:
    void Resolve(int aimId) override;
    std::string Describe() const override;
};

/// Turns anger into hit points over a few turns.
class RageRegeneration final : public SkillOf<RageRegeneration> {
public:
    static constexpr SkillTraits kTraits{
        .className = "RageRegeneration",
        .name = "怒气回复",
        .icon = SkillSpriteManager::Active_RageRegeneration,
        .clip = SoundManager::warcry,
        .aim = AimType::Self,
        .range = 0,
        .cost = AngerCost(10),
        .enhancements = {Buff,
                         Delay,
                         {Extra2, "{}获得效果：每回合额外消耗10点怒气"},
                         {Extra, "{}获得效果：每消耗一点怒气额外恢复0.5%的最大血量"}}};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
    std::string Describe() const override;
};

/// Makes the caster hard to hit for a few turns.
class Dodge final : public SkillOf<Dodge> {
public:
    static constexpr SkillTraits kTraits{.className = "Dodge",
                                         .name = "闪避",
                                         .icon = SkillSpriteManager::Active_Dodge,
                                         .clip = SoundManager::defend,
                                         .aim = AimType::Self,
                                         .range = 0,
                                         .cost = ManaCost(10),
                                         .enhancements = {Buff,
                                                          Delay,
                                                          {Extra2, "{}获得效果：持续时间减伤10%"},
                                                          {Extra, "{}获得效果：每回合恢复10%已损血量"}}};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
    std::string Describe() const override;
};

/// Lessens the damage that one ally at a time takes, and draws most of its threat onto the caster.
class ProtectingBlessing final : public SkillOf<ProtectingBlessing> {
public:
    static constexpr SkillTraits kTraits{
        .className = "ProtectingBlessing",
        .name = "保护祝福",
        .icon = SkillSpriteManager::Active_ProtectingBlessing,
        .clip = SoundManager::lightMagic,
        .aim = AimType::Friendly,
        .range = 3,
        .cost = ManaCost(10),
        .enhancements = {
            Buff, Delay, {Extra2, "{}每回合将恢复10%已损的生命"}, {Extra, "{}额外降低10%所受的伤害"}}};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
    std::string Describe() const override;
    int Protection() const { return Has(Extra) ? 40 : 30; }
};

/// A hit that makes several times its threat.
class WrathStrike final : public SkillOf<WrathStrike> {
public:
    static constexpr SkillTraits kTraits{
        .className = "WrathStrike",
        .name = "愤怒打击",
        .icon = SkillSpriteManager::Active_WrathStrike,
        .range = 1,
        .cost = AngerCost(10),
        .power = Physical(1.0f),
        .enhancements = {Damage, Delay, Consume, {Extra, "{}额外造成1倍仇恨"}}};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
    std::string Describe() const override;
    int ThreatFactor() const { return Has(Extra) ? 5 : 4; }
};

/// Spends all anger on one hit.
class FullForceStrike final : public SkillOf<FullForceStrike> {
public:
    static constexpr SkillTraits kTraits{.className = "FullForceStrike",
                                         .name = "全力一击",
                                         .icon = SkillSpriteManager::Active_FullForceStrike,
                                         .power = Physical(1.0f),
                                         .enhancements = {Damage, Delay, BackStab, Execute},
                                         .text =
                                             "：消耗所有怒气，对敌方单位造成<color=red>{}</color>"
                                             "点物理伤害，每消耗一点怒气额外造成3%"
                                             "的伤害，若消耗的怒气不小于50点，则使其受到的治疗减少50%"};
    using SkillOf::SkillOf;

    int GetSkillConsume() const override;
    std::optional<DamageRange> EffectEstimate(int aimId) const override;

private:
    void Resolve(int aimId) override;
};

/// Threat without a hit: it cannot miss, and nothing reacts to it.
class Mockery final : public SkillOf<Mockery> {
public:
    static constexpr SkillTraits kTraits{
        .className = "Mockery",
        .name = "嘲讽",
        .icon = SkillSpriteManager::Active_Mockery,
        .clip = SoundManager::roar,
        .range = 3,
        .cost = AngerCost(10),
        .enhancements = {AddDelay, Delay, Consume, {Extra, "{}额外造成2倍伤害的仇恨"}}};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
    std::string Describe() const override;
    int ThreatFactor() const { return Has(Extra) ? 6 : 4; }
};

/// A hit that pushes the aim back in the turn order.
class DelayedAttack final : public SkillOf<DelayedAttack> {
public:
    static constexpr SkillTraits kTraits{.className = "DelayedAttack",
                                         .name = "延时打击",
                                         .icon = SkillSpriteManager::Active_DelayedAttack,
                                         .cost = {20, "没有足够的能量"},
                                         .power = Physical(1.0f),
                                         .enhancements = {Damage, Delay, Consume, AddDelay}};
    using SkillOf::SkillOf;

private:
    static constexpr int kPushBack = 5;

    void Resolve(int aimId) override;
    std::string Describe() const override;
};

}  // namespace quorvane
