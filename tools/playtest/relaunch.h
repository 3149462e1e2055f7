/// Plays in processes that are killed at random moments, each going on from the records of the last.
#pragma once

#include <functional>

#include "playtest/game_run.h"

namespace quorvane::playtest {

/// Launches the game, signs in and calls `play`, again and again, until a call returns. `play` must go by the
/// run's tally, which outlives the kills. Throws `Fault` if a launch fails, or finds less than the last one
/// had.
void PlayThroughKills(RunOptions options, Tally& tally, const std::function<void(GameRun&)>& play);

}  // namespace quorvane::playtest
