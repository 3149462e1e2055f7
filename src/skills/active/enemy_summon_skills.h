/// The summons of ordinary enemies, and what an enemy does when it can do nothing else.
#pragma once

#include "skills/active/summon_skill.h"

namespace quorvane {

/// Passes the turn and heals a little.
class Wait final : public SkillOf<Wait> {
public:
    static constexpr SkillTraits kTraits{.className = "Wait",
                                         .name = "等待",
                                         .clip = SoundManager::lightMagic,
                                         .aim = AimType::Self,
                                         .range = 0,
                                         .delay = 5,
                                         .text = "：恢复10%的最大生命值"};
    using SkillOf::SkillOf;

    std::optional<StatusChangeEntity> RecoverySkills(int aimId) const override;

private:
    void Resolve(int aimId) override;
};

/// Once a battle, a copy whose hit points are those that the caster has left.
class Clone final : public SummonSkillOf<Clone> {
public:
    static constexpr SkillTraits kTraits{.className = "Clone",
                                         .name = "分身",
                                         .icon = SkillSpriteManager::Active_Clone,
                                         .clip = SoundManager::clone,
                                         .aim = AimType::OpenSpace,
                                         .range = 1,
                                         .delay = 50,
                                         .cooldown = {.turns = 1000, .atStart = 11},
                                         .text = "：召唤一个分身"};
    using SkillOf::SkillOf;

    void DoSummon(Cell pos) override;
};

/// Summons a warrior as strong as the caster's magic.
class SummonGhoul final : public SummonSkillOf<SummonGhoul> {
public:
    static constexpr SkillTraits kTraits{.className = "SummonGhoul",
                                         .name = "召唤食尸鬼",
                                         .icon = SkillSpriteManager::Active_SummonGhouls,
                                         .clip = SoundManager::roar,
                                         .aim = AimType::OpenSpace,
                                         .range = 1,
                                         .delay = 20,
                                         .cost = ManaCost(50),
                                         .text = "：召唤一个食尸鬼为你作战"};
    using SkillOf::SkillOf;

    void DoSummon(Cell pos) override;
};

/// Three casts count down, and the fourth brings a copy of the caster, up to three of its name.
class Symbiosis final : public SummonSkillOf<Symbiosis> {
public:
    static constexpr SkillTraits kTraits{.className = "Symbiosis",
                                         .name = "共生",
                                         .icon = SkillSpriteManager::Active_Symbiosis,
                                         .clip = SoundManager::lightMagic,
                                         .aim = AimType::OpenSpace,
                                         .range = 1,
                                         .delay = 30,
                                         .text = "：重新召唤队友"};
    using SkillOf::SkillOf;

    void DoSummon(Cell pos) override;

private:
    std::optional<std::string> Refusal() const override;
};

}  // namespace quorvane
