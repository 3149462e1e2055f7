/// The decision classes of the two elites and the two bosses that have a plan of their own.
#pragma once

#include <optional>

#include "enemies/ai/enemy_policy.h"

namespace quorvane {

/// Marks an opponent with one of two spells, warns the player, and strikes the mark on its next turn.
class ArcanistMasterAI final : public PolicyOf<ArcanistMasterAI> {
    bool Bind(const Skills& skills) override;
    Act Decide() override;
    /// The first opponent that carries the buff `Mark`, if any.
    template <class Mark>
    std::optional<int> GetCharacterByBuff() const;

    Skill bigMagicBall_;
    Skill arcaneCollision_;
};

/// Jumps behind the opponent second in threat whenever its raid is ready.
class ShadowBladeAI final : public PolicyOf<ShadowBladeAI> {
    bool Bind(const Skills& skills) override;
    Act Decide() override;
    /// A cell next to the victim that the raider can take, behind the victim if possible.
    std::optional<Cell> GetPositionAround(const CharacterController& victim) const;

    Skill shadowRaid_;
    Skill attackSkill_;
};

/// A boss's stage, which starts at 1 and never goes down, even when the boss is healed.
class BossStage {
public:
    int Number() const { return stage_; }
    /// Enters and announces `stage` if it is a later one, and answers whether it was.
    bool RiseTo(int stage);

private:
    int stage_ = 1;
};

/// Adds its spear in stage 2, and trades both spear and normal attack for the double strike in stage 3.
class XiaohanAI final : public PolicyOf<XiaohanAI> {
    bool Bind(const Skills& skills) override;
    Act Decide() override;

    Skill normalAttack_;
    Skill shadowSpear_;
    Skill twoStrikeKill_;
    BossStage stage_;
};

/// Calls for help with each quarter of its health lost, and from stage 2 on doubles the party's poison.
class LiyanAI final : public PolicyOf<LiyanAI> {
    bool Bind(const Skills& skills) override;
    Act Decide() override;

    Skill poisonBall_;
    Skill doublePoison_;
    Skill summonPoisonousWarrior_;
    Skill toxicSummon_;
    BossStage stage_;
};

}  // namespace quorvane
