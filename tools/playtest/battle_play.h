/// What the automatic player does on the battle's screens.
#pragma once

namespace quorvane::playtest {

class GameRun;

/// Drags heroes onto the board until it holds as many as may fight.
void Deploy(GameRun& run);
/// Deploys and starts, or plays the turn of the hero who waits, or lets a frame pass.
/// A fight that has lasted 500 turns is given up, and counted as a draw.
void Fight(GameRun& run);
void PickReserve(GameRun& run);
void CollectTrophy(GameRun& run);

}  // namespace quorvane::playtest
