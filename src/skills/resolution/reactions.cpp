/// The passives with which a unit answers an attack.
#include "battle/threat_service.h"
#include "skills/active/derived_skills.h"
#include "skills/buffs/modifier_buffs.h"
#include "skills/buffs/over_time_buffs.h"
#include "skills/passives/enemy_passives.h"
#include "skills/passives/hero_passives.h"
#include "skills/resolution/cast_steps.h"
#include "skills/resolution/units.h"

namespace quorvane::ActiveSkillPublicMethod {
namespace {

// The damage goes straight to the attacker's status, without the dodge and critical rolls of a
// cast and without a call to `Counterattack`, so a reflection is not answered in turn.
void Reflect(const CharacterController& holder, CharacterController& attacker, int dam) {
    ApplyAndShow(attacker.status, {.hpChange = -dam});
    ThreatService::GetInstance().ChangeThreat(holder.id, attacker.id, dam);
    BattleDataHolder::AddDamageStatistics(holder.id, dam);
}

void ReactToDamage(CharacterController& holder, CharacterController& attacker,
                   const HostileSkillResultEntity& result) {
    const CharacterStandardProperty& csp = holder.csp;
    if (csp.PassiveSkillContains<ToxicArmor>())
        attacker.status.AddBuff(std::make_shared<Poison>(holder.id, 1));
    // Both thorn passives can apply, each cut to whole points: 10 damage reflects 2 and then 5.
    if (csp.PassiveSkillContains<ThornArmor>()) Reflect(holder, attacker, result.dam / 4);
    if (csp.PassiveSkillContains<ThornArmor2>()) Reflect(holder, attacker, result.dam / 2);
    // A fallen holder has still poisoned and reflected above, but it casts no echo and gains no
    // buff.
    if (result.isKilled) return;

    if (csp.PassiveSkillContains<DamageEcho>()) {
        holder.CastDerivedSkill(std::make_shared<DamageEchoDerived>(holder.id, result.dam), attacker.id);
    }
    if (csp.PassiveSkillContains<RetaliationStrike>())
        holder.status.AddBuff(std::make_shared<BuffRetaliationStrike>(result.dam));
}

/// Every enemy inherits the fallen one's threat toward its killer.
void PassOnThreat(int fallenId, int killerId) {
    ThreatService& threats = ThreatService::GetInstance();
    // The enemy is the first argument here and the second one in `ChangeThreat`.
    const int threat = threats.GetThreatValue(fallenId, killerId);
    for (const int enemyId : BattleDataHolder::GetAllAliveEnemyIds())
        threats.ChangeThreat(killerId, enemyId, threat);
}

}  // namespace

void Counterattack(CharacterController& attacker, const HostileSkillResultEntity& result) {
    // An attacker felled by an earlier target's answer gets no further ones.
    if (!attacker.status.IsAlive()) return;
    CharacterController& holder = UnitOnField(result.aimId);
    if (result.dam > 0) ReactToDamage(holder, attacker, result);
    // Needs no damage, so a dodged attack is answered too. The strike is queued, not cast on the
    // spot like the echo.
    if (holder.csp.PassiveSkillContains<SpiritStrikeback>() && holder.status.IsAlive()) {
        holder.QueueDerivedSkill(std::make_shared<NormalAttackDerived>(holder.id), attacker.id);
    }
    if (holder.csp.PassiveSkillContains<Revenge>() && result.isKilled && holder.isEnemy)
        PassOnThreat(holder.id, attacker.id);
}

}  // namespace quorvane::ActiveSkillPublicMethod
