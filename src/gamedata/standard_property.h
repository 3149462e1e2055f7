/// The looks and skills of a hero or a role.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets.h"
#include "foundation/enums.h"

namespace quorvane {

class ActiveSkill;
class PassiveSkill;

struct StandardProperty {
    Sprite portrait{};
    SpriteList sprites{};
    EnergyType energyType = EnergyType::Mana;
    MainProperty mainProperty = MainProperty::STR;
    std::vector<std::shared_ptr<ActiveSkill>> activeSkillList{};  ///< In the order of the skill bar.
    std::vector<std::shared_ptr<PassiveSkill>> passiveSkillList{};
};

/// A hero's: its active skills are ownerless templates that are never cast.
using FigureStandardProperty = StandardProperty;
/// A role's: its active skills point back at the role.
using RoleStandardProperty = StandardProperty;

}  // namespace quorvane
