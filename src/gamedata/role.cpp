/*
 * Sets up a role from a figure, and raises and refills it.
 */
#include "gamedata/role.h"

#include "gamedata/figure.h"
#include "skills/active/active_skill.h"
#include "skills/passives/passive_skill.h"

namespace quorvane {

Role::Role(const Figure& figure)
    : name(figure.name), profession(figure.profession), rsp(figure.fsp), roleStatus(figure) {
    // The copy is given this role, so that it points back here and not elsewhere.
    for (auto& skill : rsp.activeSkillList) skill = skill->CopyActiveSkillForRoleFromFigure(*this);
    for (auto& skill : rsp.passiveSkillList) skill = skill->CopySkill();
}

void Role::LevelUp() {
    ++skillLeft;
    roleStatus.roleProperty.UpGrade();
    // Has to follow UpGrade, so that it fills up to the raised maximum.
    Restore();
}

void Role::Restore() {
    roleStatus.curHP = roleStatus.GetMaxHP();
    if (rsp.energyType == EnergyType::Mana) roleStatus.curEnergy = roleStatus.GetMaxEnergy();
}

}  // namespace quorvane
