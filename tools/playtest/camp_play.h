/// What the automatic player does on the title and in the camp, and the accounts that it plays on.
#pragma once

namespace quorvane::playtest {

class GameRun;

/// From the title to the camp.
void SignIn(GameRun& run);

// These two stand in for weeks of play: they write the account, and show the camp anew.
/// Raises the account and every hero to the top level.
void MakeVeteran();
void UnlockDifficulty(int difficulty);

/// From the camp to the map: continues the pending journey, or starts one with a tank, a healer and a
/// fighter. A difficulty of 0 is the highest that is open.
void SetOut(GameRun& run, int difficulty);
/// Opens the daily boxes, shops in the mall, and buys every level that the account can pay for.
void SpendLoot(GameRun& run);

}  // namespace quorvane::playtest
