#include "skills/active/tank_skills.h"

#include "foundation/message_queue.h"
#include "skills/active/skill_kit.h"

namespace quorvane {

std::optional<StatusChangeEntity> Defend::RecoverySkills(int aimId) const {
    int tenths = 1;
    if (const auto reinforcement = CasterStatus().GetBuffByType<BuffBasicReinforcement>()) {
        tenths = reinforcement->IsEnhanceDefendHeal() ? 3 : 2;
    }
    return Recovery(aimId, {.hpChange = tenths * (CasterStatus().GetMaxHP() / 10)});
}

void Defend::Resolve(int aimId) {
    SingelRecover(*this, aimId, {.buffs = OneBuff<BuffDefending>(Has(Extra)), .defending = true});
}

std::string Defend::Describe() const {
    return fmt::format("：恢复最大生命的{}%{}，防御期间受到的伤害减少{}%", RaisedBy(Heal, 10.0f),
                       With(AngerGetAfterCast, "，同时获得10点怒气"), Has(Extra) ? 70 : 50);
}

void RageRegeneration::Resolve(int aimId) {
    SingelRecover(
        *this, aimId,
        {.buffs = OneBuff<BuffRageRegeneration>(BuffTurns(), Has(Extra), Has(Extra2), shared_from_this()),
         .defending = true});
}

std::string RageRegeneration::Describe() const {
    return fmt::format(
        "：每回合恢复10%最大生命，并最多消耗{}点怒气，每消耗一点怒气，恢复{}%最大生命，持续{}回合, "
        "恢复造成1.5倍仇恨",
        Has(Extra2) ? 30 : 20, Has(Extra) ? 1.5f : 1.0f, BuffTurns());
}

void Dodge::Resolve(int aimId) {
    SingelBuff(*this, aimId, std::make_shared<BuffDodging>(BuffTurns(), Has(Extra), Has(Extra2) ? 10 : 0));
}

std::string Dodge::Describe() const {
    return fmt::format("： 闪避率提高50%{}{}，持续{}回合", With(Extra, ",并且每回合恢复10%已损血量"),
                       With(Extra2, ",减少受到的伤害10%"), BuffTurns());
}

void ProtectingBlessing::Resolve(int aimId) {
    for (const CharacterPtr& ally : BattleDataHolder::GetAllAliveTeammates(characterId, true)) {
        ally->status.RemoveBuffByType<BuffProtectingBlessing>();
    }
    // On the caster, the end of this very turn already counts one off.
    const int turns = BuffTurns() + (aimId == characterId ? 1 : 0);
    SingelBuff(*this, aimId,
               std::make_shared<BuffProtectingBlessing>(Protection(), Has(Extra2), turns, characterId));
}

std::string ProtectingBlessing::Describe() const {
    return fmt::format(
        "： 降低所受的伤害{}%{}并将产生的仇恨的70%转移给施放者，持续{}回合(同时间只能保护一人)", Protection(),
        With(Extra2, ", 每回合恢复已损生命的10%"), BuffTurns());
}

void WrathStrike::Resolve(int aimId) {
    // The hit has already made its own threat once.
    const int damage = SingleDamage(*this, aimId);
    ThreatService::GetInstance().CalThreat(characterId, aimId, damage * (ThreatFactor() - 1), true);
}

std::string WrathStrike::Describe() const {
    return fmt::format("：对敌方单位造成<color=red>{}</color>点物理伤害，并造成{}倍的仇恨", PowerAmount(),
                       ThreatFactor());
}

int FullForceStrike::GetSkillConsume() const {
    const CharacterPtr unit = BattleDataHolder::GetActiveCharacterById(characterId);
    return unit ? unit->status.curEnergy : 0;
}

std::optional<DamageRange> FullForceStrike::EffectEstimate(int aimId) const {
    const float factor = static_cast<float>(GetSkillConsume()) / 100.0f * 3.0f + 1.0f;
    return HitRange(aimId, DamageType::Physics, GetPhysicDamage(characterId) * factor);
}

void FullForceStrike::Resolve(int aimId) {
    constexpr int kAngerToWound = 50;
    SingleDamage(*this, aimId,
                 {.buffs = GetSkillConsume() >= kAngerToWound ? OneBuff<BuffInjuryed>() : BuffList{}});
}

void Mockery::Resolve(int aimId) {
    ThreatService::GetInstance().CalThreat(characterId, aimId, ThreatFactor() * CasterStatus().GetStr(),
                                           true);
    MessageQueue::Send(MessageQueueType::BuffShow, aimId, GetSkillSprite());
    if (Has(AddDelay)) BattleProcessService::GetInstance().AddDelay(aimId, 1);
    PayForCast(*this);
}

std::string Mockery::Describe() const {
    return fmt::format("：对敌方单位造成{}点仇恨{}",
                       Amount(MainProperty::STR, static_cast<float>(ThreatFactor())),
                       With(AddDelay, ",并增加1点延时"));
}

void DelayedAttack::Resolve(int aimId) { SingleDamage(*this, aimId, {.delayedAttack = kPushBack}); }

std::string DelayedAttack::Describe() const {
    return fmt::format("：对敌方单位造成<color=red>{}</color>点物理伤害，并使其延时增加{}点", PowerAmount(),
                       kPushBack + (Has(AddDelay) ? 1 : 0));
}

}  // namespace quorvane
