/// The battle's part of the scene.
#pragma once

namespace quorvane {

class Node;

/// Adds the battle screen with all its panels, hidden until a `BattleBeginPrepared` message arrives.
void AddBattleScreen(Node& parent);

}  // namespace quorvane
