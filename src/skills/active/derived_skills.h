/// Skills that a passive, a counter-attack or a death casts for a unit, outside any turn of their own.
#pragma once

#include "skills/active/summon_skill.h"

namespace quorvane {

/// A hit that lands when its caster's attack animation ends, by when either unit may have fallen.
class DeferredHit : public ActiveSkill {
protected:
    using ActiveSkill::ActiveSkill;

private:
    void Resolve(int aimId) override;
};

/// The counter-attack of `SpiritStrikeback`.
class NormalAttackDerived final : public SkillOf<NormalAttackDerived, DeferredHit> {
public:
    static constexpr SkillTraits kTraits{.className = "NormalAttackDerived",
                                         .name = "普通攻击",
                                         .icon = SkillSpriteManager::Active_NormalAttack,
                                         .delay = kNoDelay,
                                         .power = Physical(1.0f)};
    using SkillOf::SkillOf;
};

/// One archer's shot in a `Salvo`.
class ShootDerived final : public SkillOf<ShootDerived, DeferredHit> {
public:
    static constexpr SkillTraits kTraits{.className = "ShootDerived",
                                         .name = "射击",
                                         .icon = SkillSpriteManager::Active_Shoot,
                                         .delay = kNoDelay,
                                         .power = Physical(1.0f)};
    using SkillOf::SkillOf;
};

/// Hits every opponent with the damage that its unit has just taken, as magic.
class DamageEchoDerived final : public SkillOf<DamageEchoDerived> {
public:
    static constexpr SkillTraits kTraits{.className = "DamageEchoDerived",
                                         .name = "伤害回响主动",
                                         .icon = SkillSpriteManager::Passive_DamageEcho,
                                         .clip = SoundManager::evilMagic,
                                         .aim = AimType::EnemyAll,
                                         .delay = kNoDelay,
                                         .power = Magical(1.0f)};
    explicit DamageEchoDerived(SkillOwner owner, int damCounter = 0)
        : SkillOf(owner), damCounter_(damCounter) {}

    std::optional<DamageRange> EffectEstimate(int aimId) const override;

private:
    int damCounter_;
};

/// Burns every opponent at its unit's turn start, never critically.
class SearingAuraActive final : public SkillOf<SearingAuraActive> {
public:
    static constexpr SkillTraits kTraits{.className = "SearingAuraActive",
                                         .name = "灼热光环主动",
                                         .icon = SkillSpriteManager::Passive_SearingAura,
                                         .clip = SoundManager::fireball,
                                         .aim = AimType::EnemyAll,
                                         .delay = kNoDelay,
                                         .power = Magical(1.0f)};
    using SkillOf::SkillOf;

private:
    void Resolve(int aimId) override;
};

/// Hits every opponent while its unit's death is being handled.
class SelfExplosionActive final : public SkillOf<SelfExplosionActive> {
public:
    static constexpr SkillTraits kTraits{.className = "SelfExplosionActive",
                                         .name = "自爆主动",
                                         .icon = SkillSpriteManager::Passive_SelfExplosion,
                                         .clip = SoundManager::fragmentation,
                                         .aim = AimType::EnemyAll,
                                         .delay = kNoDelay,
                                         .power = Magical(2.0f)};
    using SkillOf::SkillOf;

    std::string GetSkillDescription() const override { return GetSkillName(); }
};

/// Makes a weaker copy of its dying unit.
class DivisionDerived final : public SummonSkillOf<DivisionDerived> {
public:
    static constexpr SkillTraits kTraits{.className = "DivisionDerived",
                                         .name = "分裂衍生",
                                         .icon = SkillSpriteManager::Passive_Division,
                                         .clip = SoundManager::clone,
                                         .aim = AimType::OpenSpace,
                                         .delay = kNoDelay,
                                         .text = "：分裂"};
    using SkillOf::SkillOf;

    void DoSummon(Cell pos) override;
    /// Casts on a free cell and answers the copy.
    std::shared_ptr<CharacterController> CreaterDivision(Cell pos);

private:
    std::shared_ptr<CharacterController> division_;
};

}  // namespace quorvane
