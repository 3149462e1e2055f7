/// The priest's totems: allies that stand still, act at once and last a few of their own turns.
#pragma once

#include "skills/active/summon_skill.h"

namespace quorvane {

/// What both totems share. `Extra2` makes a totem faster, `Extra3` longer-lived and `Extra4` sturdier.
class TotemSkill : public SummonSkill {
protected:
    using SummonSkill::SummonSkill;

    int LifeTurns() const { return Has(Extra3) ? 6 : 5; }
    RoleProperty TotemProperty() const;
    RoleStandardProperty TotemLooks(Sprite portrait, SpriteList sprites) const;
    /// Fells the side's totem of the same name and places the new one, with a `LifeBuff` to count its turns.
    template <class LifeBuff>
    void Raise(std::shared_ptr<Role> totem, Cell pos) const;
};

/// Summons a totem that casts `Heal`.
class HealTotem final : public SkillOf<HealTotem, TotemSkill> {
public:
    static constexpr SkillTraits kTraits{.className = "HealTotem",
                                         .name = "召唤治疗图腾",
                                         .icon = SkillSpriteManager::Active_HealTotem,
                                         .clip = SoundManager::totem,
                                         .aim = AimType::OpenSpace,
                                         .range = 1,
                                         .cost = ManaCost(50),
                                         .enhancements = {{Extra, "治疗图腾的治疗效果提升33%"},
                                                          {Extra2, "治疗图腾的速度提升33%"},
                                                          {Extra3, "治疗图腾的持续时间加1"},
                                                          {Extra4, "治疗图腾更不易被摧毁"}}};
    using SkillOf::SkillOf;

    void DoSummon(Cell pos) override;

private:
    std::string Describe() const override;
};

/// Summons a totem that casts `EnergyRecover`.
class EnergyTotem final : public SkillOf<EnergyTotem, TotemSkill> {
public:
    static constexpr SkillTraits kTraits{.className = "EnergyTotem",
                                         .name = "召唤能量图腾",
                                         .icon = SkillSpriteManager::Active_EnergyTotem,
                                         .clip = SoundManager::totem,
                                         .aim = AimType::OpenSpace,
                                         .range = 1,
                                         .enhancements = {{Extra, "能量图腾可以恢复怒气"},
                                                          {Extra2, "能量图腾的速度提升33%"},
                                                          {Extra3, "能量图腾的持续时间加1"},
                                                          {Extra4, "能量图腾更不易被摧毁"}}};
    using SkillOf::SkillOf;

    void DoSummon(Cell pos) override;

private:
    std::string Describe() const override;
};

/// Gives an ally mana, or anger too if the totem's summoner has passed `Extra` on to it.
class EnergyRecover final : public SkillOf<EnergyRecover> {
public:
    static constexpr SkillTraits kTraits{.className = "EnergyRecover",
                                         .name = "能量恢复",
                                         .icon = SkillSpriteManager::Active_EnergyRecover,
                                         .clip = SoundManager::arcaneMagic,
                                         .aim = AimType::PartnerMana,
                                         .range = 3};
    using SkillOf::SkillOf;

    AimType GetAimType() const override { return Has(Extra) ? AimType::Friendly : kTraits.aim; }
    std::optional<StatusChangeEntity> RecoverySkills(int aimId) const override;

private:
    void Resolve(int aimId) override;
    std::string Describe() const override;
};

}  // namespace quorvane
