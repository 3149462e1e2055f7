/// What all decision objects share: the choice of a target and a path, and the start of the cast.
#pragma once

#include <span>
#include <vector>

#include "engine/geometry.h"

namespace quorvane {

class ActiveSkill;
class CharacterController;

/// What one skill can do this turn about a ranked list of targets.
struct ActChoice {
    /// Whether the skill reaches `aimId` at the end of `tracks`. If not, `tracks` only leads toward it.
    bool reaches = false;
    int aimId = -1;  ///< -1 when there is neither a target to hit nor one to approach.
    std::vector<Cell> tracks{};
};

namespace EnemyAIPublicMethod {

/// The first of `aimList` that the skill reaches this turn, or else an approach to the first that has a path.
ActChoice ChooseActForEnemy(std::span<const int> aimList, const CharacterController& character,
                            const ActiveSkill& skill);

/// Faces the aim, plays the attack and casts the unit's act. A unit whose target has fallen waits instead.
void EnemyCastSkillOrWait(CharacterController& character);

}  // namespace EnemyAIPublicMethod
}  // namespace quorvane
