/// A unit's looks and its own copies of its role's skills, for one battle.
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/assets.h"
#include "foundation/enums.h"

namespace quorvane {

class ActiveSkill;
class PassiveSkill;
class Role;

class CharacterStandardProperty {
public:
    CharacterStandardProperty() = default;
    CharacterStandardProperty(const Role& role, int characterId);

    /// Whether the unit holds a passive or rune set skill of exactly the class `T`.
    template <class T>
    bool PassiveSkillContains() const {
        return FindPassiveSkill(typeid(T)) != nullptr;
    }

    /// The first passive or rune set skill of exactly the class `T`, or none.
    template <class T>
    const T* GetPassiveSkillByType() const {
        return static_cast<const T*>(FindPassiveSkill(typeid(T)));
    }

    /// The tier of the rune set skill `T`; 0 without it.
    template <class T>
    int GetRuneLevel() const {
        const T* skill = GetPassiveSkillByType<T>();
        return skill ? skill->GetRuneLevel() : 0;
    }

    SpriteList sprites;
    Sprite portrait;
    EnergyType energyType = EnergyType::Mana;
    MainProperty mainProperty = MainProperty::STR;
    std::vector<std::shared_ptr<ActiveSkill>> activeSkillList;
    std::vector<std::shared_ptr<PassiveSkill>> passiveSkillList;  ///< The role's, then its rune sets'.

private:
    const PassiveSkill* FindPassiveSkill(const std::type_info& type) const;
};

}  // namespace quorvane
