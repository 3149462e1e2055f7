/// The fullest states of the game, written directly in place of weeks of play.
#pragma once

#include "foundation/enums.h"

namespace quorvane::playtest {

class GameRun;

/// From the title to the camp of a rich account, all of it at that level, with every difficulty open.
void StageAccount(GameRun& run, int level);
/// From the title to the last page of the hardest journey: eight trained heroes in the best runes, with spare
/// runes, skill points and loot.
void StageLateJourney(GameRun& run);
/// Opens what a cell of that kind holds, as if the party had landed on it.
void StageStop(MapGridType type);
/// From the map to the deployment against that encounter.
void StageBattle(GameRun& run, int encounterId);

}  // namespace quorvane::playtest
