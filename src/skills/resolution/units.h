/// What skills, buffs and the resolution rules ask about a unit, and how they show a change on it.
#pragma once

#include "battle/character_controller.h"
#include "battle/status_change.h"

namespace quorvane {

/// For an ID that is known to be on the field; any other is a wiring fault and throws.
CharacterController& UnitOnField(int id);

/// The aim and the units of its side within `radius` of it.
std::vector<int> UnitsAround(int aimId, int radius);

/// The `times` of the unit's buff of class `T`; 0 without one.
template <class T>
int BuffTimes(const CharacterStatus& status) {
    const auto buff = status.GetBuffByType<T>();
    return buff ? buff->GetTimes() : 0;
}

/// The percentage of the unit's rune set skill `T` as a share of 1; 0 without it.
template <class T>
float RuneShare(const CharacterController& unit) {
    const T* rune = unit.csp.GetPassiveSkillByType<T>();
    return rune ? static_cast<float>(rune->GetPercent()) / 100.0f : 0.0f;
}

/// The other units of this unit's side that hold the passive `T`.
template <class T>
CharacterList TeammatesWith(int id) {
    CharacterList teammates = BattleDataHolder::GetAllAliveTeammates(id, false);
    std::erase_if(teammates, [](const CharacterPtr& unit) { return !unit->csp.PassiveSkillContains<T>(); });
    return teammates;
}

/// The hit points as a share of their maximum.
inline float HealthShare(const CharacterStatus& status) {
    return static_cast<float>(status.curHP) / static_cast<float>(status.GetMaxHP());
}

inline bool IsAboveHalfHealth(const CharacterStatus& status) { return status.curHP > status.GetMaxHP() / 2; }

/// Posts a floating number over the unit.
void ShowChange(int id, const StatusChangeEntity& change);
/// Applies the change and shows it in full, however much took effect. Answers the hit points that did.
int ApplyAndShow(CharacterStatus& status, const StatusChangeEntity& change);

}  // namespace quorvane
