/// The rows in which the party deploys, and the prepare slots on which the rest of it waits.
#pragma once

#include "engine/geometry.h"

namespace quorvane::Deployment {

inline constexpr int kLastRow = 2;
inline constexpr int kMaxOnField = 5;

constexpr Cell PrepareSlot(int index) { return {index, -1}; }

/// Whether this is a board cell on which the party may deploy.
bool IsInArea(Cell cell);
/// Resets the board's tint and marks the deployment area.
void DrawArea();
/// Closes the gaps among the waiting units, which keep the order in which they were made.
void RePositionCharacters();

}  // namespace quorvane::Deployment
