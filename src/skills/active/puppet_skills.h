/// The flesh puppet: the mage's skills that summon and use it, and its own claw.
#pragma once

#include "skills/active/summon_skill.h"

namespace quorvane {

/// Summons the puppet, which the player controls. There is only ever one.
class SummonPuppet final : public SummonSkillOf<SummonPuppet> {
public:
    static constexpr SkillTraits kTraits{.className = "SummonPuppet",
                                         .name = "召唤血肉傀儡",
                                         .icon = SkillSpriteManager::Active_SummoningPuppet,
                                         .clip = SoundManager::roar,
                                         .aim = AimType::OpenSpace,
                                         .range = 1,
                                         .delay = 30,
                                         .cost = ManaCost(100),
                                         .enhancements = {Consume,
                                                          {Extra, "血肉傀儡额外获取25%生命"},
                                                          {Extra2, "血肉傀儡额外获取25%攻击"},
                                                          {Extra3, "血肉傀儡额外获取25%速度"}},
                                         .text = "：召唤一个血肉傀儡为你作战"};
    using SkillOf::SkillOf;

    void DoSummon(Cell pos) override;

private:
    std::optional<std::string> Refusal() const override;
    std::shared_ptr<Role> CreatePuppet(int level, int mag) const;
};

/// Doubles the damage that the puppet deals and takes.
class EvilRage final : public SkillOf<EvilRage> {
public:
    static constexpr SkillTraits kTraits{.className = "EvilRage",
                                         .name = "邪恶狂暴",
                                         .icon = SkillSpriteManager::Active_EvilRage,
                                         .clip = SoundManager::evilMagic,
                                         .aim = AimType::SpecificObjectives,
                                         .range = 4,
                                         .cost = ManaCost(10),
                                         .enhancements = {Buff,
                                                          {Extra, "{}不会造成血肉傀儡额外受到伤害"},
                                                          {Extra2, "{}额外使血肉傀儡增加20%的暴击率"},
                                                          {Extra3, "{}额外使血肉傀儡增加50%的暴击伤害"}}};
    using SkillOf::SkillOf;

    bool JudgeSpecificObjectives(int aimId, std::string& reason) const override;

private:
    void Resolve(int aimId) override;
    std::optional<std::string> Refusal() const override;
    std::string Describe() const override;
};

/// Gives the puppet up for mana and a hit on every opponent.
class EvilSacrifice final : public SkillOf<EvilSacrifice> {
public:
    static constexpr SkillTraits kTraits{.className = "EvilSacrifice",
                                         .name = "邪恶献祭",
                                         .icon = SkillSpriteManager::Active_EvilSacrifice,
                                         .clip = SoundManager::evilMagic,
                                         .aim = AimType::Self,
                                         .range = 0,
                                         .enhancements = {Damage, Delay, ManaGetAfterCast, FullOfEnergy}};
    using SkillOf::SkillOf;

    std::optional<DamageRange> EffectEstimate(int aimId) const override;

private:
    void Resolve(int aimId) override;
    std::optional<std::string> Refusal() const override;
    std::string Describe() const override;
};

/// The puppet's wounding hit.
class PoisonClaw final : public SkillOf<PoisonClaw> {
public:
    static constexpr SkillTraits kTraits{
        .className = "PoisonClaw",
        .name = "毒爪",
        .icon = SkillSpriteManager::Active_PoisonClaw,
        .cost = AngerCost(15),
        .power = Physical(1.0f),
        .text = "：对敌方单位造成<color=red>{}</color>点物理伤害，并使其收到的治疗效果降低50%，持续1回合"};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
};

}  // namespace quorvane
