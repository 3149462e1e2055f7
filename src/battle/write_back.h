/// What a won battle leaves behind in the journey.
#pragma once

namespace quorvane {

/// Gives the party's roles their lasting gains, hit points and mana, and closes the pending encounter.
/// With `levelRose` the level-up has restored the party already, and its wounds are not written.
void WriteBackVictory(bool levelRose);

}  // namespace quorvane
