/*
 * Carries out the casts that are set off by other skills and events. Deferred hits check both
 * units again before they strike, while the division weakens a copy of its unit, places it and
 * keeps it for the caller.
 */
#include "skills/active/derived_skills.h"

#include "skills/active/skill_kit.h"

namespace quorvane {

void DeferredHit::Resolve(int aimId) {
    const CharacterPtr caster = BattleDataHolder::GetActiveCharacterById(characterId);
    if (caster && caster->status.IsAlive() && BattleDataHolder::GetActiveCharacterById(aimId)) {
        SingleDamage(*this, aimId);
    }
}

std::optional<DamageRange> DamageEchoDerived::EffectEstimate(int aimId) const {
    return HitRange(aimId, DamageType::Magic, static_cast<float>(damCounter_));
}

void SearingAuraActive::Resolve(int /*aimId*/) {
    MultipleHostile(*this, OpponentIds(), {.forceCritical = ForceCritical::Never});
}

void DivisionDerived::DoSummon(Cell pos) {
    // Strength, magic and healing fall to two thirds and hit points to half: 90 strength and 200
    // hit points give a copy with 60 and 100.
    RoleProperty property = CloneProperty();
    for (float* main : {&property.str, &property.mag, &property.hel}) *main = *main * 2.0f / 3.0f;
    property.maxHP *= 0.5f;
    division_ = PlaceUnit(CloneRole(property), pos);
}

CharacterPtr DivisionDerived::CreaterDivision(Cell pos) {
    // The cast has to reach DoSummon before it returns, for that is where division_ is set.
    // Otherwise the answer is whatever it held before, null at first.
    DoCast(pos);
    return division_;
}

}  // namespace quorvane
