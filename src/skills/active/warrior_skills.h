/// The plain melee attack and the warriors' skills.
#pragma once

#include "skills/active/active_skill.h"

namespace quorvane {

/// The first skill of everyone who fights with anger.
class NormalAttack final : public SkillOf<NormalAttack> {
public:
    // The reinforced branch of EffectEstimate starts from GetPhysicDamage and does not name this
    // power, so a multiplier other than 1.0 would have to be carried over there as well.
    static constexpr SkillTraits kTraits{.className = "NormalAttack",
                                         .name = "攻击",
                                         .icon = SkillSpriteManager::Active_NormalAttack,
                                         .range = 1,
                                         .power = Physical(1.0f),
                                         .enhancements = {Damage, Delay, AngerGetAfterHit, Execute}};
    using SkillOf::SkillOf;

    std::optional<DamageRange> EffectEstimate(int aimId) const override;

private:
    std::string Describe() const override;
};

/// A harder hit.
class Bash final : public SkillOf<Bash> {
public:
    // The class overrides nothing, so these traits and SkillOf give it all its behaviour. The
    // single placeholder in the text stands for the damage, and a second one would need a Describe
    // of its own, as AngerSlash has.
    static constexpr SkillTraits kTraits{.className = "Bash",
                                         .name = "猛击",
                                         .icon = SkillSpriteManager::Active_Bash,
                                         .range = 1,
                                         .cost = AngerCost(10),
                                         .power = Physical(1.5f),
                                         .enhancements = {Damage, Delay, Consume, Execute},
                                         .text = "：对敌方单位造成<color=red>{}</color>点物理伤害"};
    using SkillOf::SkillOf;
};

/// A wounding hit whose first kill in a battle raises the caster's hit points for the journey.
class AngerSlash final : public SkillOf<AngerSlash> {
public:
    // The texts of Extra2 and Extra are promises that RewardKill and KillBonus keep: Extra2
    // restores half of the maximum, and Extra turns a bonus of 5 into 6. Change text and code
    // together.
    static constexpr SkillTraits kTraits{
        .className = "AngerSlash",
        .name = "怒斩",
        .icon = SkillSpriteManager::Active_AngerSlash,
        .range = 1,
        .cost = AngerCost(30),
        .power = Physical(1.5f),
        .enhancements = {
            Damage, {Extra2, "{}击杀目标后恢复50%生命"}, {Extra, "{}击杀目标后额外增加1点生命"}, Execute}};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
    std::string Describe() const override;
    // It can be const although it changes the caster, because the unit is reached through Caster()
    // and is not part of the skill. Call it only once the target is known to be dead, as it does
    // not check this itself.
    void RewardKill() const;
    // Must not be 0: RewardKill stores this value in hpAdded and takes 0 there to mean that no
    // bonus has been given yet.
    int KillBonus() const { return Has(Extra) ? 6 : 5; }
};

/// Paid in hit points, half of which are added to its power.
class BloodStrike final : public SkillOf<BloodStrike> {
public:
    // No anger cost and no power are set. Refusal checks the price in hit points, Resolve passes
    // it on as hpConsume, and the power shown to the player is worked out by BloodPower.
    static constexpr SkillTraits kTraits{
        .className = "BloodStrike",
        .name = "鲜血打击",
        .icon = SkillSpriteManager::Active_BloodStrike,
        .range = 1,
        .enhancements = {Verdict, AddDelay, {Extra, "{}额外消耗10%生命"}, Execute}};
    using SkillOf::SkillOf;

    std::optional<DamageRange> EffectEstimate(int aimId) const override;

private:
    void Resolve(int aimId) override;
    // Gives the reason why the skill cannot be cast, or nothing when the caster can pay.
    std::optional<std::string> Refusal() const override;
    std::string Describe() const override;
    // One percentage drives both the price and the added power. With a maximum of 200, 20% costs
    // 40 and adds 20, while Extra makes that 60 and 30.
    int CostPercent() const { return Has(Extra) ? 30 : 20; }
    int HPCost() const;
    // Takes the maximum as an argument because Describe may use that of the role, while the
    // estimate uses that of the unit in battle.
    float BloodPower(int maxHP) const;
};

/// Strengthens the caster's `NormalAttack` and `Defend` for a few turns.
class BasicReinforcement final : public SkillOf<BasicReinforcement> {
public:
    // Each of the three extras reaches the buff by its own way: Extra through IgnoredDefence,
    // Extra2 and Extra3 as flags that Resolve passes on.
    static constexpr SkillTraits kTraits{.className = "BasicReinforcement",
                                         .name = "基础加强",
                                         .icon = SkillSpriteManager::Active_BasicReinforcement,
                                         .clip = SoundManager::defend,
                                         .aim = AimType::Self,
                                         .range = 0,
                                         .cost = AngerCost(10),
                                         .enhancements = {Buff,
                                                          {Extra, "{}获得效果：普通攻击额外无视30%护甲"},
                                                          {Extra2, "{}获得效果：普通攻击增加20%伤害"},
                                                          {Extra3, "{}获得效果：防御额外恢复10%最大生命"}}};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
    std::string Describe() const override;
    // A percentage of the target's defence. The 30 points between the two values are the ones
    // named in the text of Extra, and 100 ignores the defence entirely.
    int IgnoredDefence() const { return Has(Extra) ? 100 : 70; }
};

/// Shortens the caster's delays, this cast's included. The turn order makes it free with `Extra2`.
class Fast final : public SkillOf<Fast> {
public:
    // The 65 in the text of Extra repeats the value in DelayCut, so the two must change together.
    static constexpr SkillTraits kTraits{.className = "Fast",
                                         .name = "迅捷",
                                         .icon = SkillSpriteManager::Active_Fast,
                                         .clip = SoundManager::defend,
                                         .aim = AimType::Self,
                                         .range = 0,
                                         .cost = AngerCost(20),
                                         .enhancements = {Buff,
                                                          Consume,
                                                          {Extra, "{}获得效果：技能延时减少量增至65%"},
                                                          {Extra2, "{}获得效果：本技能延时为0"}}};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
    std::string Describe() const override;
    // A positive percentage, used as it is in the description; BuffFast turns it negative when it
    // reports the change of delay.
    int DelayCut() const { return Has(Extra) ? 65 : 50; }
};

/// Physical damage over time that cannot be dodged.
class LethalPoison final : public SkillOf<LethalPoison> {
public:
    // No power is set, because the cast itself carries no hit: Resolve works out an amount per
    // turn and leaves it to BuffLethalPoison.
    static constexpr SkillTraits kTraits{.className = "LethalPoison",
                                         .name = "致命毒药",
                                         .icon = SkillSpriteManager::Active_LethalPoison,
                                         .clip = SoundManager::arcaneMagic,
                                         .cost = AngerCost(20),
                                         .enhancements = {Buff, Delay, Consume, {Extra, "{}增加30%的伤害"}}};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
    std::string Describe() const override;
};

}  // namespace quorvane
