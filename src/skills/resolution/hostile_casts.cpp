/// Hits and debuffs: each target's rolls, damage and reactions, and then the caster's life steal and cost.
#include <algorithm>

#include "battle/battle_process_service.h"
#include "battle/position_service.h"
#include "battle/threat_service.h"
#include "foundation/message_queue.h"
#include "foundation/numbers.h"
#include "skills/active/active_skill.h"
#include "skills/buffs/mark_buffs.h"
#include "skills/buffs/modifier_buffs.h"
#include "skills/buffs/over_time_buffs.h"
#include "skills/passives/enemy_passives.h"
#include "skills/passives/hero_passives.h"
#include "skills/passives/rune_skills.h"
#include "skills/resolution/cast_steps.h"
#include "skills/resolution/casts.h"
#include "skills/resolution/formulas.h"
#include "skills/resolution/units.h"

namespace quorvane::ActiveSkillPublicMethod {
namespace {

using Enhancement = SkillEnhancementType;

constexpr int kEnergyAfterHit = 5;

/// One hostile cast, from its first target to the caster's cost.
class HostileCast {
public:
    HostileCast(const ActiveSkill& skill, const HostileSkillEntity& entity)
        : skill_(skill),
          entity_(entity),
          caster_(UnitOnField(skill.GetCharacterId())),
          energyConsume_(skill.GetSkillConsume()) {}

    // Each target is hit and gives its answer before the next one is touched, so a reflected hit
    // can change the caster's health between two targets. Life steal and cost wait until
    // `results_` and `total_` are complete. Answers the damage as calculated, including what
    // shields absorbed.
    int Run(const std::vector<int>& aimIds) {
        for (const int aimId : aimIds) {
            const HostileSkillResultEntity result = DealSingleAim(UnitOnField(aimId));
            Counterattack(caster_, result);
            results_.push_back(result);
            total_ += result.dam;
        }
        DamagePublicCal();
        return total_;
    }

private:
    bool Learned(Enhancement type) const { return skill_.SkillEnhancementsContains(type); }
    template <class Passive>
    bool CasterHas() const {
        return caster_.csp.PassiveSkillContains<Passive>();
    }
    bool HasShadows() const { return !TeammatesWith<Shadow>(caster_.id).empty(); }

    HostileSkillResultEntity DealSingleAim(CharacterController& aim);
    bool VerdictFalls(const CharacterStatus& aim) const;
    bool IsCritical(const CharacterStatus& aim) const;
    void DealDamage(CharacterController& aim, int dam);
    void ApplyHitEffects(CharacterController& aim, const HostileSkillResultEntity& result) const;
    void AddRuneDebuffs(BuffList& debuffs, const CharacterController& aim,
                        const HostileSkillResultEntity& result) const;
    void SootheThreat(int aimId) const;
    void DamagePublicCal();
    int VampireCal() const;

    const ActiveSkill& skill_;
    const HostileSkillEntity& entity_;
    CharacterController& caster_;
    const int energyConsume_;  ///< Read before the hits change the caster's energy.
    std::vector<HostileSkillResultEntity> results_;
    int total_ = 0;
};

HostileSkillResultEntity HostileCast::DealSingleAim(CharacterController& aim) {
    HostileSkillResultEntity result{.aimId = aim.id};
    // The order matters: an undodgeable skill makes no roll, and a target that meets the Verdict
    // threshold is hit even when the roll fails.
    result.hit = !entity_.canBeDodge || IsHit(caster_.status, aim.status) || VerdictFalls(aim.status);
    // Without an estimate the skill deals no damage and shows no number, but its buffs and delay
    // still land on a hit.
    if (const std::optional<DamageRange> range = skill_.EffectEstimate(aim.id)) {
        if (result.hit) {
            result.isCri = IsCritical(aim.status);
            result.dam = CalFinalDamage(*range, result.isCri, caster_.id);
            DealDamage(aim, result.dam);
        }
        if (entity_.showStatusChange) {
            MessageQueue::Send(MessageQueueType::StatusChange, aim.id,
                               {.hpChange = -result.dam, .miss = !result.hit, .isCri = result.isCri});
        }
    }
    if (result.hit) ApplyHitEffects(aim, result);
    if (caster_.isEnemy && CasterHas<MindfulSoothing>()) SootheThreat(aim.id);
    result.isKilled = !aim.status.IsAlive();
    return result;
}

// Holds while the target has at least two thirds of its maximum: with 900 hit points, from 600 up.
// `IsCritical` asks before the damage is dealt, so the hit itself cannot push the target below the
// line first.
bool HostileCast::VerdictFalls(const CharacterStatus& aim) const {
    return Learned(Enhancement::Verdict) &&
           static_cast<float>(aim.GetMaxHP()) / 3.0f * 2.0f <= static_cast<float>(aim.curHP);
}

// The first rule that applies decides. A forced outcome beats everything, then come the two sure
// criticals. A caster with `ShadowLord` makes no roll at all: it is critical with a living
// `Shadow` teammate and not without one.
bool HostileCast::IsCritical(const CharacterStatus& aim) const {
    if (entity_.forceCritical != ForceCritical::Normal) return entity_.forceCritical == ForceCritical::Sure;
    if (CasterHas<AdvanceAndRetreatFreely>() && IsAboveHalfHealth(caster_.status)) return true;
    if (VerdictFalls(aim)) return true;
    return CasterHas<ShadowLord>() ? HasShadows() : IsCri(caster_.status);
}

void HostileCast::DealDamage(CharacterController& aim, int dam) {
    // Must come before the damage: `ChangeAnger` compares `dam` with the shield as it stood. A hit
    // of 20 on a shield of 20 gives the target no anger, but with the shield already spent it
    // would.
    ChangeAnger(&caster_, &aim, dam, true);
    aim.status.StatusChange({.hpChange = -dam});
    BattleDataHolder::AddDamageStatistics(caster_.id, dam);
    BattleDataHolder::AddDefendStatistics(aim.id, dam);
    ThreatService::GetInstance().CalThreat(caster_.id, aim.id, dam, true, &skill_);
    // Runs for each target that takes damage from a hit, so three of them give 15 before any cap;
    // learning both enhancements does not double it.
    if (Learned(Enhancement::ManaGetAfterHit) || Learned(Enhancement::AngerGetAfterHit)) {
        caster_.status.StatusChange({.energyChange = kEnergyAfterHit});
    }
}

void HostileCast::ApplyHitEffects(CharacterController& aim, const HostileSkillResultEntity& result) const {
    // A copy, since the rune debuffs depend on this target and must not pass on to the next one.
    BuffList debuffs = entity_.buffs;
    if (result.dam > 0) AddRuneDebuffs(debuffs, aim, result);
    GiveBuffs(aim, debuffs, entity_.showBuffAnimation);

    if (entity_.showHittedAnimation) {
        MessageQueue::Send(
            MessageQueueType::SkillResultAnimationShow, aim.id,
            aim.status.defending ? SkillResultAnimationType::Defend : SkillResultAnimationType::BeHitted);
    }
    const int delay = entity_.delayedAttack + (Learned(Enhancement::AddDelay) ? 1 : 0);
    if (delay != 0) BattleProcessService::GetInstance().AddDelay(aim.id, delay);
}

void HostileCast::AddRuneDebuffs(BuffList& debuffs, const CharacterController& aim,
                                 const HostileSkillResultEntity& result) const {
    const CharacterStandardProperty& csp = caster_.csp;
    if (const auto* rune = csp.GetPassiveSkillByType<RuneSkillMoLong>())
        debuffs.push_back(std::make_shared<BuffMoLong>(rune->GetTimes()));
    if (const auto* rune = csp.GetPassiveSkillByType<RuneSkillShenLong>())
        debuffs.push_back(std::make_shared<BuffShenLong>(rune->GetTimes()));
    if (csp.GetRuneLevel<RuneSkillHouWang>() >= 3) debuffs.push_back(std::make_shared<BuffHouWang>());

    // Judged from the caster's cell against the way the target faces; `Back` means the caster
    // stands behind it.
    const PositionRelation relation =
        PositionService::GetPositionRelation(caster_.status.pos, aim.status.pos, aim.curDir);
    if (csp.GetRuneLevel<RuneSkillMengHu>() >= 3 && relation == PositionRelation::Back)
        debuffs.push_back(std::make_shared<BuffMengHu>());

    // A fifth of the damage, rounded: 3 damage gives 0.6 and so 1, while 2 gives 0.4 and so 0,
    // which adds no buff.
    const int bleed = RoundHalfEven(result.dam / 5.0);
    if (csp.GetRuneLevel<RuneSkillJianChiHu>() >= 3 && result.isCri && bleed > 0) {
        debuffs.push_back(std::make_shared<BuffJianChiHu>(bleed, caster_.id));
    }
}

// `GetThreatValue` takes the enemy first and `ChangeThreat` takes it second. The half is cut down,
// so a threat of 61 is lowered by 30. This runs on a miss as well.
void HostileCast::SootheThreat(int aimId) const {
    ThreatService& threats = ThreatService::GetInstance();
    threats.ChangeThreat(aimId, caster_.id, -(threats.GetThreatValue(caster_.id, aimId) / 2));
}

// Life steal and cost go through as one change, so the one offsets the other. With 30 stolen, 10
// paid and room for 5, `applied` is 5 and the statistics count 5 + 10 = 15, the part of the 30
// that had an effect.
void HostileCast::DamagePublicCal() {
    const int stolen = VampireCal();
    const int applied =
        SettleCaster(skill_, {.hpChange = stolen - entity_.hpConsume, .energyChange = -energyConsume_});
    // The part of the cost that a shield took is no healing.
    BattleDataHolder::AddHealStatistics(caster_.id, std::min(stolen, applied + entity_.hpConsume));

    if (!CasterHas<Shadow>()) return;
    for (const CharacterPtr& lord : TeammatesWith<ShadowLord>(caster_.id))
        lord->status.AddBuff(std::make_shared<BuffShadowLord>(total_));
}

/// The life steal of the whole cast. It is shown here, and applied together with the cost.
int HostileCast::VampireCal() const {
    // The sources add up, each cut to whole points: 55 damage gives 16 from `BladeOfHealing`.
    // `AdvanceAndRetreatFreely` steals at half health or below, the opposite of the condition that
    // makes it critical.
    int stolen = 0;
    if (const auto* rune = caster_.csp.GetPassiveSkillByType<RuneSkillVampire>())
        stolen += total_ * rune->GetPercent() / 100;
    if (CasterHas<BladeOfHealing>()) stolen += total_ * 3 / 10;
    if (CasterHas<AdvanceAndRetreatFreely>() && !IsAboveHalfHealth(caster_.status)) stolen += total_;
    if (CasterHas<ShadowLord>() && HasShadows()) stolen += total_;
    // Counted per target, because the mark sits on the unit that was hit: 25 damage on a marked
    // one gives 2.5, rounded to the even 2.
    for (const HostileSkillResultEntity& result : results_) {
        const auto mark = UnitOnField(result.aimId).status.GetBuffByType<BuffMarkTarget>();
        if (mark && mark->HittedHeal()) stolen += RoundHalfEven(static_cast<float>(result.dam) / 10.0f);
    }

    // No skill is passed, so enhancements such as Heal do not enlarge the stolen points. The
    // caster's passives and buffs still count, once as giver and once as receiver.
    const StatusChangeEntity heal = CalExtraRecover({.hpChange = stolen}, nullptr, caster_.id, caster_.id);
    if (heal.hpChange != 0) ShowChange(caster_.id, heal);
    return heal.hpChange;
}

}  // namespace

int SingleDamage(const ActiveSkill& skill, int aimId, const HostileSkillEntity& entity) {
    return MultipleHostile(skill, {aimId}, entity);
}

void SingleDebuff(const ActiveSkill& skill, int aimId, std::shared_ptr<Buff> debuff) {
    SingleDamage(skill, aimId,
                 {.buffs = {std::move(debuff)},
                  .canBeDodge = false,
                  .showStatusChange = false,
                  .showHittedAnimation = false,
                  .showBuffAnimation = true});
}

int MultipleHostile(const ActiveSkill& skill, const std::vector<int>& aimIds,
                    const HostileSkillEntity& entity) {
    // A fresh object for each cast, so results and total start empty. It holds references to
    // `skill` and `entity` and ends within this statement, while both are alive.
    return HostileCast(skill, entity).Run(aimIds);
}

}  // namespace quorvane::ActiveSkillPublicMethod
