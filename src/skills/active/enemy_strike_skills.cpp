/*
 * Resolves single-target strikes whose effect hangs on a buff or on where the caster stands. The
 * buffs that weaken the aim travel with the damage call, whereas the growing strike puts its buff
 * on the caster first. The curse only leaves a buff, with its damage worked out at the cast.
 */
#include "skills/active/enemy_strike_skills.h"

#include "skills/active/skill_kit.h"

namespace quorvane {

void ArcaneDistortion::Resolve(int aimId) {
    SingleDamage(*this, aimId, {.buffs = OneBuff<BuffArcaneDistortion>()});
}

void TouchOfCalamity::Resolve(int aimId) {
    SingleDamage(*this, aimId, {.buffs = OneBuff<BuffTouchOfCalamity>()});
}

void UpgradeStrike::Resolve(int aimId) {
    // Added before the hit, so the strike counts even when it misses. The buff is given the aim's
    // id to tell the same unit from a new one.
    CasterStatus().AddBuff(std::make_shared<BuffUpgradeStrike>(aimId));
    SingleDamage(*this, aimId);
}

void ThreeSectionSlash::Resolve(int aimId) {
    SingleDamage(*this, aimId, {.buffs = OneBuff<BuffThreeSectionSlash>()});
    // Read after the hit, which brings the buff, so the third slash counts itself.
    if (BuffTimes<BuffThreeSectionSlash>(UnitOnField(aimId).status) < 3) return;
    ThreatService& threats = ThreatService::GetInstance();
    // Threat is changed by an amount, not set, so the present value is taken away: 250 changes by
    // -250.
    threats.ChangeThreat(aimId, characterId, -threats.GetThreatValue(characterId, aimId));
}

void ShadowRaid::Resolve(int aimId) {
    const CharacterController& aim = UnitOnField(aimId);
    const bool fromBehind = PositionService::GetPositionRelation(CasterStatus().pos, aim.status.pos,
                                                                 aim.curDir) == PositionRelation::Back;
    SingleDamage(*this, aimId, {.forceCritical = fromBehind ? ForceCritical::Sure : ForceCritical::Normal});
}

bool CurseOfPain::CanCastToAimWithReasonByAI(int aimId) const {
    return !UnitOnField(aimId).status.GetBuffByType<BuffCurseOfPain>();
}

void CurseOfPain::Resolve(int aimId) {
    // The number is fixed here and handed to the buff, with its fraction cut off: 37.8 becomes 37.
    const int damagePerTurn =
        Truncate(CalExtraDamageByCaster(characterId, aimId, GetMagicDamage(characterId), *this));
    SingleDebuff(*this, aimId, std::make_shared<BuffCurseOfPain>(damagePerTurn, characterId, BuffTurns()));
}

std::string CurseOfPain::Describe() const {
    return fmt::format("：每回合对敌方单位造成<color=red>{}</color>点魔法伤害，持续3回合",
                       Amount(MainProperty::MAG, 1.0f));
}

}  // namespace quorvane
