/*
 * Builds a unit's skill lists from its role, copying the role's own skills and adding the rune
 * skills as GetRuneSkills returns them, and finds passives in them by class.
 */
#include "battle/character_standard_property.h"

#include "gamedata/role.h"
#include "skills/active/active_skill.h"
#include "skills/passives/passive_skill.h"

namespace quorvane {

CharacterStandardProperty::CharacterStandardProperty(const Role& role, int characterId)
    : sprites(role.rsp.sprites),
      portrait(role.rsp.portrait),
      energyType(role.rsp.energyType),
      mainProperty(role.rsp.mainProperty) {
    for (const auto& skill : role.rsp.activeSkillList) {
        activeSkillList.push_back(skill->CopyActiveSkillForCharacterFromRole(characterId));
    }
    for (const auto& skill : role.rsp.passiveSkillList) passiveSkillList.push_back(skill->CopySkill());
    for (const auto& skill : role.roleStatus.GetRuneSkills(role.profession))
        passiveSkillList.push_back(skill);
}

const PassiveSkill* CharacterStandardProperty::FindPassiveSkill(const std::type_info& type) const {
    for (const auto& held : passiveSkillList) {
        const PassiveSkill& skill = *held;
        // Compares the runtime class, so a skill of a derived class does not match. The casts in
        // GetPassiveSkillByType rely on this.
        if (typeid(skill) == type) return &skill;
    }
    return nullptr;
}

}  // namespace quorvane
