/// From a caster's power to the damage of a hit. Factors are single precision, and their order counts.
#include <algorithm>
#include <cmath>

#include "battle/position_service.h"
#include "foundation/common_util.h"
#include "foundation/numbers.h"
#include "skills/active/active_skill.h"
#include "skills/buffs/buff.h"
#include "skills/passives/enemy_passives.h"
#include "skills/passives/hero_passives.h"
#include "skills/passives/rune_skills.h"
#include "skills/resolution/formulas.h"
#include "skills/resolution/units.h"

namespace quorvane::ActiveSkillPublicMethod {
namespace {

using BuffPercent = int (Buff::*)() const;

/// What one point of defence or magic resistance leaves of a hit.
constexpr double kLeftPerResistancePoint = 0.97;
/// What each profession's damage rune set gives from its first tier on.
constexpr float kProfessionRuneFactor = 1.24f;

// Succeeds when the draw is below `percent`. Draws start at 0, so a percent of 0 or less fails.
bool Roll(int percent) { return CommonUtil::GetRandomInt(0, 100) < percent; }

// Percentages compound instead of adding up: two buffs of 20 give 1.2 x 1.2 = 1.44, not 1.4. A
// buff that answers 0 for both getters leaves the value as it is.
float WithBuffs(float value, const CharacterStatus& status, BuffPercent ofType, BuffPercent ofAll) {
    for (const auto& buff : status.buffs) {
        for (const BuffPercent percent : {ofType, ofAll})
            value *= static_cast<float>(100 + (*buff.*percent)()) / 100.0f;
    }
    return value;
}

// `Ward` is the target's passive against this type of damage; it takes off 35% after resistance
// and buffs.
template <class Ward>
float Mitigate(const CharacterController& aim, float dam, float resistance, BuffPercent ofType) {
    // Each point takes 3% of what the points before it left, so 10 points leave about 74% and no
    // amount brings the damage to zero. A negative resistance raises the damage.
    dam *= static_cast<float>(std::pow(kLeftPerResistancePoint, static_cast<double>(resistance)));
    dam = WithBuffs(dam, aim.status, ofType, &Buff::IncreaseDamagedPercentByAll);
    return aim.csp.PassiveSkillContains<Ward>() ? dam * 0.65f : dam;
}

/// How a caster stands to its target, with the factors that passives, enhancements and runes draw from it.
struct Attack {
    // Both units are looked up through UnitOnField, so check first that a unit is there if it may
    // have left the field.
    Attack(int selfId, int aimId)
        : caster(UnitOnField(selfId)),
          aim(UnitOnField(aimId)),
          distance(static_cast<float>(PositionService::GetDistance(caster.status.pos, aim.status.pos))),
          energy(static_cast<float>(caster.status.curEnergy)),
          relation(PositionService::GetPositionRelation(caster.status.pos, aim.status.pos, aim.curDir)) {}

    // The front gives 1, so flanking never lowers damage as long as both arguments are at least 1.
    float Flanking(float side, float back) const {
        if (relation == PositionRelation::Side) return side;
        return relation == PositionRelation::Back ? back : 1.0f;
    }
    // Each step of distance adds a tenth: distance 5 gives 1.5.
    float LongShot() const { return distance / 10.0f + 1.0f; }
    // Distance 1 gives 1.0 and distance 4 gives 0.7. The cap at 10 keeps the factor at 0.1 or
    // more; without it, distance 11 would give 0 and anything farther a negative factor.
    float Falloff() const { return (11.0f - std::min(distance, 10.0f)) / 10.0f; }
    // Each 2.5 points of energy add 1%, so 50 energy gives 1.2.
    float EnergyLeft() const { return energy / 2.5f / 100.0f + 1.0f; }

    // `caster` and `aim` must be declared before the other members: initialisation follows
    // declaration order, and distance, energy and relation read through these references.
    const CharacterController& caster;
    const CharacterController& aim;
    float distance;
    float energy;
    PositionRelation relation;
};

// All matching passives multiply together. Fury needs lost health and EcoEmpower needs full
// health, so those two never apply to the same hit.
float WithCasterPassives(float dam, const Attack& attack) {
    const CharacterStandardProperty& csp = attack.caster.csp;
    const auto maxHP = static_cast<float>(attack.caster.status.GetMaxHP());
    const float lostHP = maxHP - static_cast<float>(attack.caster.status.curHP);

    if (csp.PassiveSkillContains<BackStab>()) dam *= attack.Flanking(1.3f, 1.5f);
    if (csp.PassiveSkillContains<LongShoot>()) dam *= attack.LongShot();
    if (csp.PassiveSkillContains<FullOfEnergy>()) dam *= attack.EnergyLeft();
    // Losing half of the maximum health gives 0.5 x 3 + 1 = 2.5.
    if (csp.PassiveSkillContains<Fury>() && lostHP > 0) dam *= lostHP * 3.0f / maxHP + 1.0f;
    if (csp.PassiveSkillContains<RagePower>()) dam *= attack.energy * 3.0f / 100.0f + 1.0f;
    if (csp.PassiveSkillContains<EcoEmpower>() && lostHP <= 0) dam *= 1.5f;
    if (csp.PassiveSkillContains<VigorSurge>()) dam *= 1.3f;
    if (csp.PassiveSkillContains<BefriendingfarAttackingNear>()) dam *= attack.Falloff();
    return dam;
}

// These come from the skill being cast, so they stack with the unit's passives of the same kind:
// at distance 5, LongShoot as both passive and enhancement gives 1.5 x 1.5 = 2.25.
float WithEnhancements(float dam, const Attack& attack, const ActiveSkill& skill) {
    using Type = SkillEnhancementType;
    if (skill.SkillEnhancementsContains(Type::Damage)) dam *= 1.3f;
    // The comparison is strict: a target at exactly half health gets no bonus.
    if (skill.SkillEnhancementsContains(Type::Execute) && HealthShare(attack.aim.status) < 0.5f) dam *= 1.5f;
    if (skill.SkillEnhancementsContains(Type::LongShoot)) dam *= attack.LongShot();
    if (skill.SkillEnhancementsContains(Type::FullOfEnergy)) dam *= attack.EnergyLeft();
    if (skill.SkillEnhancementsContains(Type::BackStab)) dam *= attack.Flanking(1.25f, 1.5f);
    return dam;
}

float WithRunes(float dam, const Attack& attack) {
    const CharacterStandardProperty& csp = attack.caster.csp;
    dam *= RuneShare<RuneSkillQingLong>(attack.caster) + 1.0f;

    // Testing with `>=` lets a higher tier keep what the lower ones give. At tier 3 and distance 5
    // the factors are 1.24 x 1.9, about 2.36.
    const int lieYing = csp.GetRuneLevel<RuneSkillLieYing>();
    if (lieYing >= 1) dam *= kProfessionRuneFactor;
    if (lieYing >= 3) dam *= attack.distance * 18.0f / 100.0f + 1.0f;

    const int houWang = csp.GetRuneLevel<RuneSkillHouWang>();
    if (houWang >= 1) dam *= kProfessionRuneFactor;
    // With 100 energy left this gives 1.3, on top of the 1.24 from tier 1.
    if (houWang >= 2) dam *= attack.energy * 0.003f + 1.0f;

    const int mengHu = csp.GetRuneLevel<RuneSkillMengHu>();
    if (mengHu >= 1) dam *= kProfessionRuneFactor;
    if (mengHu >= 2) dam *= attack.Flanking(1.2f, 1.4f);

    // This and the next factor come from the target's runes but belong to the caster-side step, so
    // CalExtraDamageByAim alone does not include them.
    dam *= 1.0f - RuneShare<RuneSkillXuanWu>(attack.aim);
    if (attack.aim.csp.PassiveSkillContains<RuneSkillJuXiang>()) dam *= 0.76f;
    return dam;
}

}  // namespace

bool IsHit(const CharacterStatus& caster, const CharacterStatus& aim) {
    // The difference is the chance in percent: agility 110 against dodge 20 gives 90.
    return Roll(caster.GetAgi() - aim.GetDod());
}

bool IsCri(const CharacterStatus& caster) { return Roll(caster.GetCri()); }

int CalFinalDamage(DamageRange range, bool isCri, int selfId) {
    // The roll comes first, then the critical factor, and rounding last, so that the critical does
    // not multiply a rounding gain. A roll of 10.2 with critical damage 150 becomes 15.3 and then
    // 16.
    float dam = CommonUtil::GetRandomFloat(range.low, range.high);
    if (isCri) dam = dam * static_cast<float>(UnitOnField(selfId).status.GetCdb()) / 100.0f;
    return RoundUp(dam);
}

float GetPhysicDamage(int id) {
    const CharacterStatus& status = UnitOnField(id).status;
    return WithBuffs(static_cast<float>(status.GetStr()), status, &Buff::IncreasePhysicsDamagePercent,
                     &Buff::IncreaseDamagePercent);
}

float GetMagicDamage(int id) {
    const CharacterStatus& status = UnitOnField(id).status;
    return WithBuffs(static_cast<float>(status.GetMag()), status, &Buff::IncreaseMagicDamagePercent,
                     &Buff::IncreaseDamagePercent);
}

float GetPhysicDamaged(int id, float dam, int ingorePercent) {
    const CharacterController& aim = UnitOnField(id);
    // Ignoring 40 percent of 50 defence leaves 30 points. At 100 the resistance factor becomes 1,
    // while buffs and the passive still count.
    const float defence =
        static_cast<float>(aim.status.GetDef()) / 100.0f * static_cast<float>(100 - ingorePercent);
    return Mitigate<ResistancePrism>(aim, dam, defence, &Buff::IncreaseDamagedPercentByPhysics);
}

float GetMagicDamaged(int id, float dam) {
    const CharacterController& aim = UnitOnField(id);
    return Mitigate<SpellDeflection>(aim, dam, static_cast<float>(aim.status.GetMgr()),
                                     &Buff::IncreaseDamagedPercentByMagic);
}

float CalExtraDamage(int selfId, int aimId, float dam, const ActiveSkill& skill) {
    // The inner call runs first, so the caster's factors are applied before the target's.
    return CalExtraDamageByAim(selfId, aimId, CalExtraDamageByCaster(selfId, aimId, dam, skill));
}

float CalExtraDamageByCaster(int selfId, int aimId, float dam, const ActiveSkill& skill) {
    const Attack attack(selfId, aimId);
    dam = WithCasterPassives(dam, attack);
    dam = WithEnhancements(dam, attack, skill);
    return WithRunes(dam, attack);
}

float CalExtraDamageByAim(int selfId, int aimId, float dam) {
    const CharacterStandardProperty& csp = UnitOnField(aimId).csp;
    if (csp.PassiveSkillContains<IronWill>()) dam *= 0.7f;
    if (csp.PassiveSkillContains<ResilientGuard>()) dam *= 0.75f;
    // The falloff needs the caster's position, so it is skipped once the caster has left the
    // field. If both sides have the passive, it counts twice over the whole calculation: at
    // distance 4, 0.7 x 0.7 = 0.49.
    if (csp.PassiveSkillContains<BefriendingfarAttackingNear>() &&
        BattleDataHolder::GetActiveCharacterById(selfId)) {
        dam *= Attack(selfId, aimId).Falloff();
    }
    // The halo counts once, however many units carry it.
    if (csp.PassiveSkillContains<ProtectHalo>() || !TeammatesWith<ProtectHalo>(aimId).empty()) dam *= 0.7f;
    return dam;
}

DamageRange CalDamageRange(int selfId, float dam) {
    // Damage of zero or less gives a range of 0 to 0 without looking up the caster.
    if (dam <= 0) return {};
    const CharacterStatus& caster = UnitOnField(selfId).status;
    // Percentages of 90 and 110 spread 200 damage over 180 to 220.
    return {.low = static_cast<float>(caster.GetLowerDam()) * dam / 100.0f,
            .high = static_cast<float>(caster.GetUpperDam()) * dam / 100.0f};
}

}  // namespace quorvane::ActiveSkillPublicMethod
