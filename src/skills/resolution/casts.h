/// The rules that resolve a cast. Each treats its targets in order and then, once, takes the cost, sets the
/// caster's new delay and plays the skill's sound. None of them ends the turn.
#pragma once

#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "skills/resolution/cast_records.h"

namespace quorvane {

class ActiveSkill;
class SummonSkill;

namespace ActiveSkillPublicMethod {

/// Answers the damage dealt.
int SingleDamage(const ActiveSkill& skill, int aimId, const HostileSkillEntity& entity = {});
/// Gives a buff that cannot be dodged, and shows its icon instead of a hit.
void SingleDebuff(const ActiveSkill& skill, int aimId, std::shared_ptr<Buff> debuff);
/// Answers the total damage. With no target it hits nobody and still pays.
int MultipleHostile(const ActiveSkill& skill, const std::vector<int>& aimIds,
                    const HostileSkillEntity& entity = {});

void SingelRecover(const ActiveSkill& skill, int aimId, const FriendlySkillEntity& entity = {});
/// Gives a buff and shows its icon.
void SingelBuff(const ActiveSkill& skill, int aimId, std::shared_ptr<Buff> buff);
void MultipleRecover(const ActiveSkill& skill, const std::vector<int>& aimIds,
                     const FriendlySkillEntity& entity = {});

void Summon(SummonSkill& skill, Cell pos);

/// The cost, delay and sound alone, for a skill that resolves by itself.
void PayForCast(const ActiveSkill& skill);

}  // namespace ActiveSkillPublicMethod

}  // namespace quorvane
