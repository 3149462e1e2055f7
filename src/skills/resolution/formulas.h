/// Hit, critical, damage, heal and anger formulas. Unit IDs name units on the field unless said otherwise.
#pragma once

#include "skills/resolution/damage_range.h"

namespace quorvane {

class ActiveSkill;
class CharacterController;
class CharacterStatus;
struct StatusChangeEntity;

namespace ActiveSkillPublicMethod {

bool IsHit(const CharacterStatus& caster, const CharacterStatus& aim);
bool IsCri(const CharacterStatus& caster);
/// Rolls within the range, applies the caster's critical damage if `isCri`, and rounds up.
int CalFinalDamage(DamageRange range, bool isCri, int selfId);

/// A unit's strength or magic with its damage buffs.
float GetPhysicDamage(int id);
float GetMagicDamage(int id);
/// What a unit's defence or magic resistance, buffs and passives leave of `dam`.
float GetPhysicDamaged(int id, float dam, int ingorePercent = 0);
float GetMagicDamaged(int id, float dam);

/// The caster-side multipliers and then the target-side ones.
float CalExtraDamage(int selfId, int aimId, float dam, const ActiveSkill& skill);
float CalExtraDamageByCaster(int selfId, int aimId, float dam, const ActiveSkill& skill);
/// The caster may have left the field.
float CalExtraDamageByAim(int selfId, int aimId, float dam);
/// Spreads `dam` by the caster's lower and upper damage percents.
DamageRange CalDamageRange(int selfId, float dam);

/// `change` with the caster-side heal factors and then the target-side ones. `skill` may be null.
[[nodiscard]] StatusChangeEntity CalExtraRecover(StatusChangeEntity change, const ActiveSkill* skill,
                                                 int selfId, int aimId);
[[nodiscard]] StatusChangeEntity CalExtraRecoverByCaster(StatusChangeEntity change, const ActiveSkill* skill,
                                                         int selfId, int aimId);
[[nodiscard]] StatusChangeEntity CalExtraRecoverByAim(StatusChangeEntity change, int aimId);

/// The anger that damage gives both sides. Call it before the damage is applied; either unit may be null.
void ChangeAnger(CharacterController* caster, CharacterController* aim, int dam, bool directDam);

}  // namespace ActiveSkillPublicMethod

}  // namespace quorvane
