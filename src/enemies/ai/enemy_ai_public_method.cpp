/*
 * Works out how far a skill gets this turn and starts the cast once the unit has stopped. The
 * choice tries ranked targets against the unit's movement and the skill's range, and changes
 * nothing on the unit. The cast works on the fields that the decision wrote to the unit, and looks
 * the target up again because it may have fallen in the meantime.
 */
#include "enemies/ai/enemy_ai_public_method.h"

#include <algorithm>

#include "battle/character_controller.h"
#include "battle/position_service.h"
#include "enemies/ai/enemy_ai.h"
#include "skills/active/enemy_summon_skills.h"

namespace quorvane::EnemyAIPublicMethod {
namespace {

/// As much of the walk to within `range` of `aim` as the unit can do in one turn.
std::vector<Cell> TracksThisTurn(const CharacterStatus& walker, Cell aim, int range) {
    // No path counts as an empty walk. A path of 5 cells with a movement of 3 is cut to its first
    // 3, and a negative movement is raised to 0 so that the resize stays valid.
    auto tracks = PositionService::GetMoveTrack(walker.pos, aim, range).value_or(std::vector<Cell>{});
    const int steps = std::max(walker.GetMove(), 0);
    if (std::ssize(tracks) > steps) tracks.resize(steps);
    return tracks;
}

// Takes the pointer by value, so passing the unit's own `activeSkill` is fine. The unit aims at
// itself.
void CastWait(CharacterController& character, std::shared_ptr<ActiveSkill> wait) {
    character.activeSkill = std::move(wait);
    character.aimId = character.id;
    character.BeginCastSkill(false);
}

}  // namespace

ActChoice ChooseActForEnemy(std::span<const int> aimList, const CharacterController& character,
                            const ActiveSkill& skill) {
    if (!skill.CanCast()) return {};
    // Null for a skill without conditions, and then every target passes the test in the loop.
    const auto* condition = dynamic_cast<const EnemyAICanCast*>(&skill);
    const int range = character.GetSkillRange(skill);

    ActChoice approach;
    for (const int aimId : aimList) {
        if (condition && !condition->CanCastToAimWithReasonByAI(aimId)) continue;
        const Cell aimPos = BattleDataHolder::GetActiveCharacterById(aimId)->status.pos;
        std::vector<Cell> tracks = TracksThisTurn(character.status, aimPos, range);
        // An empty walk may mean "already in range" or "no path", so the distance from the final
        // cell decides.
        const Cell end = tracks.empty() ? character.status.pos : tracks.back();
        if (PositionService::GetDistance(aimPos, end) <= range) {
            return {.reaches = true, .aimId = aimId, .tracks = std::move(tracks)};
        }
        // Only the first approach is kept, but the loop goes on, because a later target within
        // reach beats it.
        if (approach.tracks.empty() && !tracks.empty())
            approach = {.aimId = aimId, .tracks = std::move(tracks)};
    }
    return approach;
}

void EnemyCastSkillOrWait(CharacterController& character) {
    character.tracks.clear();
    character.moveIndex = 0;
    // Must come before the look at `aimId`: a wait carries the unit's own ID and would otherwise
    // be played as an attack on itself.
    if (std::dynamic_pointer_cast<Wait>(character.activeSkill))
        return CastWait(character, character.activeSkill);
    if (character.aimId <= 0) return character.AttackAndCast(character.aimPos);

    const CharacterPtr target = BattleDataHolder::GetActiveCharacterById(character.aimId);
    if (!target || !target->status.IsAlive())
        return CastWait(character, std::make_shared<Wait>(character.id));
    character.AttackAndCast(target->status.pos);
}

}  // namespace quorvane::EnemyAIPublicMethod
