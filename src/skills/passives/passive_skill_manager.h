/// Where passives come from: a stored name, a profession's training table, or a summoner.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "skills/passives/passive_skill.h"

namespace quorvane {

class Role;

using PassiveSkillList = std::vector<std::shared_ptr<PassiveSkill>>;

/// A new object of each of the given classes, in order.
template <class... Passives>
PassiveSkillList MakePassives() {
    return {std::make_shared<Passives>()...};
}

namespace PassiveSkillManager {

/// A new passive of the class that `PassiveSkill::GetClassName` calls so; nullptr for any other name.
std::shared_ptr<PassiveSkill> CreateByClassName(std::string_view className);

/// What training may teach the role. It draws by position, so a passive listed twice comes twice as often.
const PassiveSkillList& GetPassiveSkillsCanTrained(const Role& role);

/// Copies of a unit's trained passives and rune set skills, for the unit that it summons.
PassiveSkillList CopyPassiveSkillListFromSummoner(int characterId);

}  // namespace PassiveSkillManager
}  // namespace quorvane
