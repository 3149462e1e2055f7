/// Distances, neighbours, ranges and paths on the hexagonal board.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/battle_data_holder.h"
#include "engine/geometry.h"
#include "foundation/enums.h"

/// Odd rows are shifted half a cell toward larger x. Board and occupancy are read from the registry.
namespace quorvane::PositionService {

/// Steps between two cells on an unbounded grid.
int GetDistance(Cell pos1, Cell pos2);
/// On the board or not, in the order that breaks the ties of both searches.
std::array<Cell, 6> GetSixNeighbours(Cell pos);
/// The board cells next to `center` in board order; without `includeCharacter` only the free ones.
std::vector<Cell> GetGridsAround(Cell center, bool includeCharacter);
/// `start` and every cell reached in at most `mov` steps over free cells.
std::vector<Cell> GetMoveRange(Cell start, int mov);
/// The shortest walk over free cells to within `range` of `aim`, without `start`, however long. It is empty
/// when `start` is already in range, and none when no such cell can be reached.
std::optional<std::vector<Cell>> GetMoveTrack(Cell start, Cell aim, int range);
/// The cells at which a party unit's skill may aim.
std::vector<Cell> GetSkillRange(Cell characterPos, int range, AimType aimType);
/// Where `selfPos` lies for a unit on `aimPos` that faces `aimDir`; `Other` unless the two touch.
PositionRelation GetPositionRelation(Cell selfPos, Cell aimPos, Direction aimDir);
/// Whether `backPos` is nearer to `aimPos` than to `casterPos`.
bool IsBackOf(Cell casterPos, Cell aimPos, Cell backPos);
/// The units of one side within `range` of `center`, in the registry's order.
CharacterList GetRolesInRange(Cell center, int range, bool isEnemy, bool containsCenter);
/// The party's units on the board, not counting those on prepare slots.
int GetOnFieldCharacterCount();

}  // namespace quorvane::PositionService
