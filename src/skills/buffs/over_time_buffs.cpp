/*
 * Resolves what the buffs do at their holder's turn start. A hook takes the holder's id, finds the
 * unit on the field, works out an amount and changes that unit's status. Damage passes through
 * DamageOn, which applies the defences, and is then booked as damage, defence and threat. Healing
 * is booked through CreditHealing, using the amount the status change returned.
 */
#include "skills/buffs/over_time_buffs.h"

#include <algorithm>

#include "battle/threat_service.h"
#include "foundation/numbers.h"
#include "skills/resolution/formulas.h"
#include "skills/resolution/units.h"

namespace quorvane {
namespace {

using namespace ActiveSkillPublicMethod;

// The factor scales only the threat, never the statistics: 20 healed at 1.5 books 20 healing and
// 30 threat.
void CreditHealing(int healerId, int healed, float threatFactor = 1.0f) {
    BattleDataHolder::AddHealStatistics(healerId, healed);
    ThreatService::GetInstance().CalThreat(healerId, healerId,
                                           Truncate(static_cast<float>(healed) * threatFactor), false);
}

// Integer division drops the remainder: 55 of 100 HP gives 45 / 10 = 4, and fewer than 10 lost
// gives 0.
int TenthOfLostHP(const CharacterStatus& status) { return (status.GetMaxHP() - status.curHP) / 10; }

}  // namespace

int DamageOverTime::DamageOn(int id) const {
    // True damage leaves before both the defences and CalExtraDamageByAim, so the stored number is
    // dealt unchanged.
    if (type_ == DamageType::True) return times;
    const auto power = static_cast<float>(times);
    const float mitigated =
        type_ == DamageType::Physics ? GetPhysicDamaged(id, power) : GetMagicDamaged(id, power);
    return Truncate(CalExtraDamageByAim(casterId_, id, mitigated));
}

void DamageOverTime::OnTurnStart(int id) {
    CharacterController& holder = UnitOnField(id);
    // Worked out once, before the holder changes, so anger, HP, statistics and threat all use the
    // same number.
    const int damage = DamageOn(id);
    ChangeAnger(BattleDataHolder::GetActiveCharacterById(casterId_).get(), &holder, damage, false);
    ApplyAndShow(holder.status, {.hpChange = -damage});
    BattleDataHolder::AddDamageStatistics(casterId_, damage);
    BattleDataHolder::AddDefendStatistics(id, damage);
    ThreatService::GetInstance().CalThreat(casterId_, id, damage, true);
}

void BuffRecovery::OnTurnStart(int id) {
    const StatusChangeEntity change =
        CalExtraRecoverByAim({.hpChange = healPerTurn_, .energyChange = magicPerTurn_}, id);
    const int healed = UnitOnField(id).status.StatusChange(change);
    CreditHealing(casterId_, healed);
    ShowChange(id, {.hpChange = healed, .energyChange = magicPerTurn_});
}

void BuffRageRegeneration::OnTurnStart(int id) {
    CharacterStatus& holder = UnitOnField(id).status;
    const int spent = std::min(holder.curEnergy, maxAnger_);
    const auto maxHP = static_cast<float>(holder.GetMaxHP());
    // With 200 max HP, 20 anger spent and 1.5 percent per point, this is 20 + 2 * 20 * 1.5 = 80.
    const int base = Truncate(maxHP / 10.0f + maxHP / 100.0f * static_cast<float>(spent) * percentPerAnger_);
    const int heal = CalExtraRecover({.hpChange = base}, skill_.get(), id, id).hpChange;
    ShowChange(id, {.hpChange = heal});
    CreditHealing(id, holder.StatusChange({.hpChange = heal, .energyChange = -spent}), 1.5f);
}

void BuffMagicTeleportation::OnTurnStart(int id) {
    ApplyAndShow(UnitOnField(id).status, {.energyChange = 5});
}

void BuffDodging::OnTurnStart(int id) {
    CharacterStatus& holder = UnitOnField(id).status;
    const int heal = TenthOfLostHP(holder);
    // A zero heal is neither shown nor credited, which also covers a holder at full HP.
    if (heals_ && heal > 0) CreditHealing(id, ApplyAndShow(holder, {.hpChange = heal}));
}

void BuffProtectingBlessing::OnTurnStart(int id) {
    CharacterStatus& holder = UnitOnField(id).status;
    if (healPerTurn_) CreditHealing(casterId_, ApplyAndShow(holder, {.hpChange = TenthOfLostHP(holder)}));
}

}  // namespace quorvane
