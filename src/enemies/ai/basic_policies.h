/// The decision classes of the ordinary enemies and of the creatures that enemies summon.
#pragma once

#include "enemies/ai/enemy_policy.h"

namespace quorvane {

/// Attacks with its only skill.
class OnlyOneNormalSkillEnemy final : public PolicyOf<OnlyOneNormalSkillEnemy> {
    bool Bind(const Skills& skills) override;
    Act Decide() override;

    Skill skill_;
};

/// Casts its untargeted skill whenever it can, and attacks with the other in between.
class SkillNeedNotChooseAim final : public PolicyOf<SkillNeedNotChooseAim> {
    bool Bind(const Skills& skills) override;
    Act Decide() override;

    Skill noSelectedSkill_;
    Skill basicSkill_;
};

/// Casts its `EnemyAICanCast` skill on the first target that the skill accepts, and otherwise attacks.
class OneSkillWithCondition final : public PolicyOf<OneSkillWithCondition> {
    bool Bind(const Skills& skills) override;
    Act Decide() override;
    std::vector<int> Candidates() const;

    Skill conditionSkill_;
    Skill attackSkill_;
};

/// Summons onto a random free cell in range whenever it can, and otherwise attacks.
class BasicSummoner final : public PolicyOf<BasicSummoner> {
    bool Bind(const Skills& skills) override;
    Act Decide() override;

    Skill summonSkill_;
    Skill attackSkill_;
};

/// Heals the worst hurt of its side at half health or less, and otherwise attacks.
class BasicHealer final : public PolicyOf<BasicHealer> {
    bool Bind(const Skills& skills) override;
    Act Decide() override;

    Skill heal_;
    Skill attackSkill_;
};

}  // namespace quorvane
