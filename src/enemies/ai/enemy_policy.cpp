/*
 * Turns a decision into action on the unit. EnemyAct asks the derived class for an act, copies it
 * to the unit, and then either starts the walk or casts at once. The unit calls EnemyCastSkill
 * when a walk ends, so both ways meet in the same cast. The remaining methods build acts for the
 * derived classes and change nothing.
 */
#include "enemies/ai/enemy_policy.h"

#include "battle/character_controller.h"
#include "battle/threat_service.h"
#include "skills/active/enemy_summon_skills.h"

namespace quorvane {

bool EnemyPolicy::Init(int characterId) {
    // Must be set first, since Unit() finds the unit by this ID.
    id_ = characterId;
    return Bind(Unit().csp.activeSkillList);
}

void EnemyPolicy::EnemyAct() {
    Act act = Decide();
    CharacterController& unit = Unit();
    unit.activeSkill = std::move(act.skill);
    unit.aimId = act.aimId;
    unit.aimPos = act.aimPos;
    unit.tracks = std::move(act.tracks);
    unit.moveIndex = 0;
    // `tracks` and `moveIndex` have to be written by now, because the walk starts from them.
    unit.tracks.empty() ? EnemyCastSkill() : unit.MoveToNeighbour();
}

void EnemyPolicy::EnemyCastSkill() { EnemyAIPublicMethod::EnemyCastSkillOrWait(Unit()); }

// The result is dereferenced directly, so the ID must belong to an active character.
CharacterController& EnemyPolicy::Unit() const { return *BattleDataHolder::GetActiveCharacterById(id_); }

std::vector<int> EnemyPolicy::ThreatList() const {
    return ThreatService::GetInstance().GetThreatListOfEnemy(id_);
}

ActChoice EnemyPolicy::Choose(const std::vector<int>& aimList, const Skill& skill) const {
    return EnemyAIPublicMethod::ChooseActForEnemy(aimList, Unit(), *skill);
}

EnemyPolicy::Act EnemyPolicy::CastOrApproach(const Skill& skill, ActChoice choice) const {
    // Without a path the walk is empty and the unit waits where it stands.
    if (!choice.reaches) return WaitAfter(std::move(choice.tracks));
    return {.skill = skill, .aimId = choice.aimId, .tracks = std::move(choice.tracks)};
}

EnemyPolicy::Act EnemyPolicy::AttackByThreat(const Skill& skill) const {
    return CastOrApproach(skill, Choose(ThreatList(), skill));
}

// The order is: the skill within reach, the attack within reach, the walk for the skill, the walk
// for the attack. A skill that can't be cast yields no walk, so it leads straight to the attack.
EnemyPolicy::Act EnemyPolicy::CastOrAttack(const Skill& skill, const std::vector<int>& aimList,
                                           const Skill& attackSkill) const {
    ActChoice preferred = Choose(aimList, skill);
    if (!preferred.reaches) {
        ActChoice attack = Choose(ThreatList(), attackSkill);
        if (attack.reaches || preferred.tracks.empty()) return CastOrApproach(attackSkill, std::move(attack));
    }
    return CastOrApproach(skill, std::move(preferred));
}

// Aiming at its own ID passes the test for a living target when the cast starts.
EnemyPolicy::Act EnemyPolicy::CastInPlace(const Skill& skill) const { return {.skill = skill, .aimId = id_}; }

EnemyPolicy::Act EnemyPolicy::WaitAfter(std::vector<Cell> tracks) const {
    return {.skill = std::make_shared<Wait>(id_), .aimId = id_, .tracks = std::move(tracks)};
}

}  // namespace quorvane
