/*
 * Resolves the mage skills and writes their descriptions. Burn and Flame work as a pair through
 * the aim's status: Burn puts a BuffBurn on it, and Flame counts the layers to pick its damage
 * factor and further effects, then removes them. During a Flame cast, HealParty leaves each ally's
 * share in healPerCharacter_, from where RecoverySkills hands it out.
 */
#include "skills/active/mage_skills.h"

#include "skills/active/skill_kit.h"

namespace quorvane {
namespace {

int GetBurnLayers(int aimId) { return BuffTimes<BuffBurn>(UnitOnField(aimId).status); }

}  // namespace

std::string Orbz::Describe() const {
    return fmt::format("：对敌方单位造成<color=red>{}</color>点魔法伤害{}", PowerAmount(),
                       With(ManaGetAfterHit, ",并额外获得5点魔法"));
}

void IceArrow::Resolve(int aimId) {
    SingleDamage(*this, aimId, {.buffs = OneBuff<BuffIceArrow>(BuffTurns())});
}

std::string IceArrow::Describe() const {
    return fmt::format(
        "：对敌方单位造成<color=red>{}</color>点魔法伤害，并使其在施放技能的时候增加10%的延时，持续{}回合",
        PowerAmount(), BuffTurns());
}

void Burn::Resolve(int aimId) { SingleDamage(*this, aimId, {.buffs = OneBuff<BuffBurn>(Has(Extra))}); }

std::string Burn::Describe() const {
    return fmt::format(
        "：对敌方单位造成<color=red>{}</color>点魔法伤害，并叠加一层灼烧BUFF，每层BUFF都可以增强烈焰技能{}",
        PowerAmount(), With(Extra, "，并降低2点魔抗"));
}

std::optional<DamageRange> Flame::EffectEstimate(int aimId) const {
    // One layer is enough to swap the 1.5 of kTraits for 2.5, so a magic damage of 40 enters
    // HitRange as 100; further layers do not raise it.
    if (GetBurnLayers(aimId) == 0) return ActiveSkill::EffectEstimate(aimId);
    return HitRange(aimId, DamageType::Magic, GetMagicDamage(characterId) * 2.5f);
}

std::optional<StatusChangeEntity> Flame::RecoverySkills(int aimId) const {
    return Recovery(aimId, {.hpChange = healPerCharacter_});
}

void Flame::Resolve(int aimId) {
    const int layers = GetBurnLayers(aimId);
    const int damage = SingleDamage(*this, aimId);
    // A hit for 0 ends the cast here, and the burn layers stay on the aim.
    if (damage == 0) return;

    CharacterStatus& aim = UnitOnField(aimId).status;
    // The tiers add up: three layers heal the party as well as stun.
    if (layers >= 2) HealParty(damage);
    if (layers >= 3) {
        aim.AddBuff(std::make_shared<BuffFlame>());
        if (!aim.IsAlive()) RewardKill();
    }
    aim.RemoveBuffByType<BuffBurn>();
}

void Flame::HealParty(int damage) {
    const std::vector<int> party = BattleDataHolder::GetAllAlivePlayerIds();
    // 90 damage over 4 allies is 22.5, which rounds half to even, to 22. The share must be stored
    // before MultipleRecover runs.
    healPerCharacter_ = RoundHalfEven(static_cast<float>(damage) / static_cast<float>(party.size()));
    MultipleRecover(*this, party, {.onlyCastSkill = true});
}

void Flame::RewardKill() const {
    CharacterController& caster = Caster();
    if (caster.magAdded >= RewardsPerBattle()) return;
    ++caster.magAdded;
    ++caster.status.property.mag;
}

std::string Flame::Describe() const {
    return fmt::format(
        "：对敌方单位造成<color=red>{}</color>点魔法伤害，敌方处于灼烧可增强技能；"
        "1层：增加伤害；2层：造成的伤害将作为治疗效果平分给我方单位；"
        "3层：晕眩对手一回合，若击杀，则本次冒险法伤加1，每场战斗限{}次",
        PowerAmount(), RewardsPerBattle());
}

}  // namespace quorvane
