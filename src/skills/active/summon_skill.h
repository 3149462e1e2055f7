/// The base of the skills that put new units on the board.
#pragma once

#include <memory>

#include "skills/active/active_skill.h"

namespace quorvane {

class RoleProperty;

class SummonSkill : public ActiveSkill {
public:
    /// A summon that is aimed at a unit finds its own cells.
    void DoCast(int aimId) override;
    /// Summons, pays, starts the cooldown and ends the turn.
    void DoCast(Cell pos) override;
    /// Places the new units; the cost is not paid yet.
    virtual void DoSummon(Cell pos) = 0;

protected:
    struct Placement {
        bool isTotem = false;
        Color tint{1, 1, 1, 1};
    };

    using ActiveSkill::ActiveSkill;

    /// Makes the caster's summon from `summoned` on the free cell `pos` and enters it into the battle.
    std::shared_ptr<CharacterController> PlaceUnit(const std::shared_ptr<Role>& summoned, Cell pos) const;
    std::shared_ptr<CharacterController> PlaceUnit(const std::shared_ptr<Role>& summoned, Cell pos,
                                                   const Placement& placement) const;
    /// The properties that a copy of the caster starts from: its role's, without dodge or growth.
    RoleProperty CloneProperty() const;
    /// A role with the caster's name, looks, skills, passives and kind of decision object.
    std::shared_ptr<Role> CloneRole(const RoleProperty& property) const;
};

template <class T>
using SummonSkillOf = SkillOf<T, SummonSkill>;

}  // namespace quorvane
