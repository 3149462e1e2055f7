/// What the automatic player does on the map and at its stops.
#pragma once

namespace quorvane::playtest {

class GameRun;

/// Spends the party's skill points, equips its runes, rolls the die, and waits for the next stop.
void Travel(GameRun& run);

// Each begins with the stop's panel in front, and ends the stop.
void VisitTown(GameRun& run);
void VisitRuneShop(GameRun& run);
void VisitTavern(GameRun& run);
void VisitTrainer(GameRun& run);
void TakeEvent(GameRun& run);
void ChooseRoad(GameRun& run);

/// Takes the journey's loot, and checks that the account has received it.
void Settle(GameRun& run);

}  // namespace quorvane::playtest
