/// Heals, shields, gifts of energy and buffs on allies.
#include "battle/threat_service.h"
#include "foundation/message_queue.h"
#include "foundation/numbers.h"
#include "skills/active/active_skill.h"
#include "skills/passives/hero_passives.h"
#include "skills/passives/rune_skills.h"
#include "skills/resolution/cast_steps.h"
#include "skills/resolution/casts.h"
#include "skills/resolution/units.h"

namespace quorvane::ActiveSkillPublicMethod {
namespace {

// Both sources add up, and each is cut to whole points on its own: 50 points of overheal give 25
// from the rune and 15 from the passive, 40 together. The rune counts from level 3.
int ShieldFromOverheal(const CharacterController& caster, int overheal) {
    int shield = 0;
    if (caster.csp.GetRuneLevel<RuneSkillChanChu>() >= 3) shield += overheal / 2;
    if (caster.csp.PassiveSkillContains<LifesAfterglow>())
        shield += Truncate(static_cast<float>(overheal) * 0.3f);
    return shield;
}

void ApplyRecovery(const ActiveSkill& skill, CharacterController& aim, const StatusChangeEntity& change) {
    const CharacterController& caster = UnitOnField(skill.GetCharacterId());
    const int healed = aim.status.StatusChange(change);
    // What was asked less what took effect is the overheal. A heal of 50 on a unit that lacks 20
    // leaves 30, which at rune level 3 becomes a shield of 15.
    if (const int shield = ShieldFromOverheal(caster, change.hpChange - healed); shield > 0) {
        aim.status.StatusChange({.shieldChange = shield});
    }
    // Both are given `healed`, so neither the overheal nor the shield made from it counts.
    BattleDataHolder::AddHealStatistics(caster.id, healed);
    ThreatService::GetInstance().CalThreat(caster.id, aim.id, healed, false, &skill);
}

void DealSingleFriendlySkill(const ActiveSkill& skill, int aimId, const FriendlySkillEntity& entity) {
    CharacterController& aim = UnitOnField(aimId);
    if (const std::optional<StatusChangeEntity> change = skill.RecoverySkills(aimId)) {
        ApplyRecovery(skill, aim, *change);
        if (entity.showStatusChange) ShowChange(aimId, *change);
    }
    GiveBuffs(aim, entity.buffs, entity.showBuffAnimation);
    if (entity.defending && !entity.buffs.empty()) {
        MessageQueue::Send(MessageQueueType::SkillResultAnimationShow, aimId,
                           SkillResultAnimationType::Defend);
    }
    // Set on each target, also to false, so a friendly cast whose entity does not defend ends the
    // stance an earlier one left.
    aim.status.defending = entity.defending;
}

}  // namespace

void SingelRecover(const ActiveSkill& skill, int aimId, const FriendlySkillEntity& entity) {
    MultipleRecover(skill, {aimId}, entity);
}

void SingelBuff(const ActiveSkill& skill, int aimId, std::shared_ptr<Buff> buff) {
    SingelRecover(skill, aimId,
                  {.buffs = {std::move(buff)}, .showStatusChange = false, .showBuffAnimation = true});
}

void MultipleRecover(const ActiveSkill& skill, const std::vector<int>& aimIds,
                     const FriendlySkillEntity& entity) {
    for (const int aimId : aimIds) DealSingleFriendlySkill(skill, aimId, entity);
    // Paid once after the last target, so three targets cost as much as one. With `onlyCastSkill`
    // nothing is paid here.
    if (!entity.onlyCastSkill) PayForCast(skill);
}

}  // namespace quorvane::ActiveSkillPublicMethod
