/// How the automatic player decides a hero's turn. It only reads the battle.
#pragma once

#include <cstddef>

#include "engine/geometry.h"

namespace quorvane {
class CharacterController;
}

namespace quorvane::playtest {

class GameRun;

struct TurnPlan {
    Cell destination;
    std::size_t skill = 0;  ///< The position among the unit's skills; one past them for its lent skill.
    Cell aim;
};

/// The best move and cast, with enough whim that every skill gets its turn. Throws `Stall` if there is none.
TurnPlan PlanTurn(const CharacterController& unit, GameRun& run);

}  // namespace quorvane::playtest
