/*
 * Carries out the casts of the plain attack and the warriors' skills, forecasts their damage and
 * words their descriptions. A cast goes through Resolve, which hands hits to SingleDamage and
 * states to SingelBuff or SingleDebuff. EffectEstimate and Describe work out their figures apart
 * from the cast. They share small helpers such as KillBonus, CostPercent and DelayCut with it, so
 * a balance change belongs in those helpers.
 */
#include "skills/active/warrior_skills.h"

#include "gamedata/role.h"
#include "skills/active/skill_kit.h"

namespace quorvane {

// Only a caster with BuffBasicReinforcement is handled here; the base answers for anyone else. A
// power of 50 becomes 60 with the damage enhancement.
std::optional<DamageRange> NormalAttack::EffectEstimate(int aimId) const {
    const auto reinforcement = CasterStatus().GetBuffByType<BuffBasicReinforcement>();
    if (!reinforcement) return ActiveSkill::EffectEstimate(aimId);
    const float factor = reinforcement->IsEnhanceNormalAttackDamage() ? 1.2f : 1.0f;
    return HitRange(aimId, DamageType::Physics, GetPhysicDamage(characterId) * factor,
                    reinforcement->GetEnhanceNormalAttackIgnoreDef());
}

std::string NormalAttack::Describe() const {
    return fmt::format("：对敌方单位造成<color=red>{}</color>点物理伤害{}", PowerAmount(),
                       With(AngerGetAfterHit, ",并额外获得10点怒气"));
}

void AngerSlash::Resolve(int aimId) {
    SingleDamage(*this, aimId, {.buffs = OneBuff<BuffInjuryed>()});
    // This must follow the damage, because the kill is read from the target's status after the
    // hit.
    if (!UnitOnField(aimId).status.IsAlive()) RewardKill();
}

void AngerSlash::RewardKill() const {
    CharacterController& caster = Caster();
    // A nonzero hpAdded marks the bonus as already given, so a later kill adds no more. The Extra2
    // recovery below stands outside this check and follows each kill.
    if (caster.hpAdded == 0) {
        caster.hpAdded = KillBonus();
        caster.status.property.maxHP += KillBonus();
        caster.status.StatusChange({.hpChange = KillBonus()});
    }
    if (Has(Extra2)) {
        // Integer division drops the odd point: a maximum of 105 hands 52 to CalExtraRecover.
        const StatusChangeEntity half{.hpChange = caster.status.GetMaxHP() / 2};
        ApplyAndShow(caster.status, CalExtraRecover(half, nullptr, characterId, characterId));
    }
}

std::string AngerSlash::Describe() const {
    return fmt::format(
        "：对敌方单位造成<color=red>{}</color>点物理伤害，并使其受到的治疗减少50%，"
        "若此技能杀死对手，则本次冒险增加{}点生命（每场战斗限一次）{}",
        PowerAmount(), KillBonus(), With(Extra2, ", 并恢复50%生命"));
}

// The product comes first, since 20 / 100 in integers would be 0. At 20%, a maximum of 99 costs
// 19.
int BloodStrike::HPCost() const { return CostPercent() * CasterStatus().GetMaxHP() / 100; }

float BloodStrike::BloodPower(int maxHP) const {
    // Half of the unrounded cost: 20% of 99 adds 9.9, not half of the 19 points paid.
    return static_cast<float>(CostPercent() * maxHP) / 100.0f * 0.5f;
}

std::optional<std::string> BloodStrike::Refusal() const {
    // Equality refuses too, so that the caster keeps at least one point: a cost of 20 needs 21.
    if (HPCost() >= CasterStatus().curHP) return "没有足够的生命值";
    return std::nullopt;
}

std::optional<DamageRange> BloodStrike::EffectEstimate(int aimId) const {
    return HitRange(aimId, DamageType::Physics,
                    GetPhysicDamage(characterId) + BloodPower(CasterStatus().GetMaxHP()));
}

void BloodStrike::Resolve(int aimId) { SingleDamage(*this, aimId, {.hpConsume = HPCost()}); }

std::string BloodStrike::Describe() const {
    std::string amount = "自身攻击力+消耗生命值的一半";
    if (const std::optional<int> str = OwnerProperty(MainProperty::STR)) {
        const int maxHP = role ? role->roleStatus.GetMaxHP() : CasterStatus().GetMaxHP();
        amount = std::to_string(RoundUp(BloodPower(maxHP) + static_cast<float>(*str)));
    }
    return fmt::format("：消耗{}%生命，对敌方单位造成<color=red>{}</color>点物理伤害", CostPercent(), amount);
}

void BasicReinforcement::Resolve(int aimId) {
    // The two flags are damage first, then the heal of Defend. Both are bool, so swapping them
    // would still compile.
    SingelBuff(
        *this, aimId,
        std::make_shared<BuffBasicReinforcement>(IgnoredDefence(), Has(Extra2), Has(Extra3), BuffTurns()));
}

std::string BasicReinforcement::Describe() const {
    return fmt::format("：普通攻击无视目标{}%的防御{}，防御额外回复{}%最大生命，持续{}回合", IgnoredDefence(),
                       With(Extra2, "，并增加20%伤害"), Has(Extra3) ? 20 : 10, BuffTurns());
}

void Fast::Resolve(int aimId) {
    SingelBuff(*this, aimId, std::make_shared<BuffFast>(BuffTurns(), DelayCut()));
}

std::string Fast::Describe() const {
    return fmt::format("： 技能延时减少{}%，持续{}回合", DelayCut(), BuffTurns());
}

void LethalPoison::Resolve(int aimId) {
    const double power = CalExtraDamageByCaster(characterId, aimId, GetPhysicDamage(characterId), *this);
    // 1.04 is 0.8 raised by 30%: a power of 50 gives 40 a turn, or 52 with Extra. The amount is
    // fixed at the cast.
    const int damagePerTurn = Truncate(power * (Has(Extra) ? 1.04 : 0.8));
    SingleDebuff(*this, aimId, std::make_shared<BuffLethalPoison>(damagePerTurn, characterId, BuffTurns()));
}

std::string LethalPoison::Describe() const {
    return fmt::format("：每回合对敌方单位造成<color=red>{}</color>点物理伤害，持续{}回合",
                       Amount(MainProperty::STR, RaisedBy(Extra, 0.8f)), BuffTurns());
}

}  // namespace quorvane
