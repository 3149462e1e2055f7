/*
 * Carries out the steps that casts have in common: giving buffs and settling the caster. Payment
 * and summoning both end in SettleCaster, which applies the status change, then sets the delay,
 * then plays the sound.
 */
#include "skills/resolution/cast_steps.h"

#include "battle/battle_process_service.h"
#include "foundation/feedback.h"
#include "foundation/message_queue.h"
#include "skills/active/summon_skill.h"
#include "skills/resolution/casts.h"
#include "skills/resolution/units.h"

namespace quorvane::ActiveSkillPublicMethod {

void GiveBuffs(CharacterController& unit, const BuffList& buffs, bool showIcon) {
    // Besides saving work, this guards `front()` below, which is undefined on an empty list.
    if (buffs.empty()) return;
    BuffList copies;
    for (const auto& buff : buffs) copies.push_back(buff->Copy());
    unit.status.AddBuffs(copies);
    if (showIcon) MessageQueue::Send(MessageQueueType::BuffShow, unit.id, buffs.front()->GetSprite());
}

int SettleCaster(const ActiveSkill& skill, const StatusChangeEntity& change) {
    const int applied = UnitOnField(skill.GetCharacterId()).status.StatusChange(change);
    BattleProcessService::GetInstance().SkillDelay(skill.GetCharacterId(), skill);
    PlaySound(skill.GetSkillClip());
    return applied;
}

// The cost becomes a negative change: a consume of 30 gives an energy change of -30.
void PayForCast(const ActiveSkill& skill) { SettleCaster(skill, {.energyChange = -skill.GetSkillConsume()}); }

void Summon(SummonSkill& skill, Cell pos) {
    // The summon takes effect before its cost is taken.
    skill.DoSummon(pos);
    PayForCast(skill);
}

}  // namespace quorvane::ActiveSkillPublicMethod
