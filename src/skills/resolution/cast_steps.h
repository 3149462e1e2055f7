/// The steps that hostile casts, friendly casts and summons share. Private to the resolution rules.
#pragma once

#include "battle/status_change.h"
#include "skills/buffs/buff.h"
#include "skills/resolution/cast_records.h"

namespace quorvane {

class ActiveSkill;
class CharacterController;

namespace ActiveSkillPublicMethod {

/// Gives the unit its own copies of the buffs; with `showIcon` the first one's icon rises over it.
void GiveBuffs(CharacterController& unit, const BuffList& buffs, bool showIcon);

/// Applies the caster's own `change`, sets its new delay and plays the sound. Answers the hit points applied.
int SettleCaster(const ActiveSkill& skill, const StatusChangeEntity& change);

/// What the target's passives do about a hit or a miss.
void Counterattack(CharacterController& attacker, const HostileSkillResultEntity& result);

}  // namespace ActiveSkillPublicMethod

}  // namespace quorvane
