/// The base of the skills that put new units on the board.
#pragma once

#include <memory>
#include <string_view>

#include "gamedata/role.h"
#include "skills/active/active_skill.h"

namespace quorvane {

class SummonSkill : public ActiveSkill {
public:
    /// A summon that is aimed at a unit finds its own cells.
    void DoCast(int aimId) override;
    /// Summons, pays, starts the cooldown and ends the turn.
    void DoCast(Cell pos) override;
    /// Places the new units; the cost is not paid yet.
    virtual void DoSummon(Cell pos) = 0;

protected:
    using ActiveSkill::ActiveSkill;

    /// A role at full hit points and without runes, whose active skills are the given classes.
    template <class... Skills>
    static std::shared_ptr<Role> MakeRole(std::string_view name, Profession profession,
                                          const RoleProperty& property, RoleStandardProperty rsp) {
        auto made = std::make_shared<Role>();
        rsp.activeSkillList = MakeSkills<Skills...>(*made);
        FillRole(*made, name, profession, property, std::move(rsp));
        return made;
    }

    /// `own` on top of the properties that every hero and enemy has.
    static RoleProperty SummonProperty(const Properties<float>& own, int level = 1);
    /// The properties that a copy of the caster starts from: its role's, without dodge or growth.
    RoleProperty CloneProperty() const;
    /// A role with the caster's name, looks, skills, passives and kind of decision object.
    std::shared_ptr<Role> CloneRole(const RoleProperty& property) const;
    /// Enters `summoned` into the battle on the free cell `pos`, as the caster's summon.
    std::shared_ptr<CharacterController> PlaceUnit(std::shared_ptr<Role> summoned, Cell pos) const;
    /// The same on a random free cell. On a full board nobody comes.
    void PlaceUnitAnywhere(std::shared_ptr<Role> summoned) const;
    /// The `Refusal` of a skill that finds its own cells.
    static std::optional<std::string> RefusalOnFullBoard();

private:
    static void FillRole(Role& made, std::string_view name, Profession profession,
                         const RoleProperty& property, RoleStandardProperty rsp);
};

template <class T>
using SummonSkillOf = SkillOf<T, SummonSkill>;

}  // namespace quorvane
