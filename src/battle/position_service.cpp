/*
 * Answers geometric questions about the hexagonal board and finds paths on it. Distances come from
 * arithmetic alone, while ranges and walks also ask the registry which cells exist or are free.
 * Movement range and path finding share one breadth-first search, whose list of steps serves as
 * queue, visited set and result. Nothing is kept between calls, so each answer reflects the
 * occupancy at that moment.
 */
#include "battle/position_service.h"

#include <algorithm>
#include <cstdlib>

#include "battle/character_controller.h"

namespace quorvane::PositionService {
namespace {

/// A cell that a search has reached.
struct Step {
    Cell cell;
    // The start refers to itself at index 0, which is where tracing back ends.
    std::size_t from = 0;  ///< Index of the step before.
    int length = 0;
};

/// Walks outward from `start` over free cells, nearest first, and stops early at a cell that is a goal.
template <class IsGoal>
std::vector<Step> Search(Cell start, int maxLength, IsGoal isGoal) {
    std::vector<Step> steps{{.cell = start}};
    // Indexed because the list grows during the walk, which may move its elements. Lengths never
    // decrease along it, so the first step at `maxLength` ends the search.
    for (std::size_t i = 0; i < steps.size() && steps[i].length < maxLength; ++i) {
        for (const Cell next : GetSixNeighbours(steps[i].cell)) {
            // The start is in the list from the beginning and so is never entered again, even
            // though its cell may be occupied.
            if (std::ranges::find(steps, next, &Step::cell) != steps.end()) continue;
            if (!BattleDataHolder::IsFreePos(next)) continue;
            steps.push_back({next, i, steps[i].length + 1});
            // A goal that is found is thus the last step. The start itself is never tested.
            if (isGoal(next)) return steps;
        }
    }
    return steps;
}

/// The column in axial coordinates.
int Slant(Cell cell) { return cell.x - (cell.y - (cell.y & 1)) / 2; }

// The sides come from differing lists: active enemies, but living party units.
CharacterList Side(bool isEnemy) {
    return isEnemy ? BattleDataHolder::GetAllActiveEnemys() : BattleDataHolder::GetAllAlivePlayers();
}

}  // namespace

// In axial coordinates a step changes q, r or both in opposite directions, so the three terms sum
// to 2 per step. From (0, 0) to (2, 3), q is -1 and r is -3, giving (1 + 3 + 4) / 2 = 4.
int GetDistance(Cell pos1, Cell pos2) {
    const int q = Slant(pos1) - Slant(pos2);
    const int r = pos1.y - pos2.y;
    return (std::abs(q) + std::abs(r) + std::abs(q + r)) / 2;
}

std::array<Cell, 6> GetSixNeighbours(Cell pos) {
    const int x = pos.x;
    const int y = pos.y;
    // Each adjacent row holds two neighbours, at x and at this column: 2 and 3 for (2, 3), but 2
    // and 1 for (2, 2).
    const int leaning = (y & 1) != 0 ? x + 1 : x - 1;
    return {{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}, {leaning, y - 1}, {leaning, y + 1}}};
}

std::vector<Cell> GetGridsAround(Cell center, bool includeCharacter) {
    std::vector<Cell> cells =
        includeCharacter ? BattleDataHolder::GetPosSet() : BattleDataHolder::GetFreePos();
    // Exactly 1 also drops `center` itself.
    std::erase_if(cells, [=](Cell cell) { return GetDistance(center, cell) != 1; });
    return cells;
}

std::vector<Cell> GetMoveRange(Cell start, int mov) {
    std::vector<Cell> cells;
    // No cell is a goal, so the search runs to its limit; with `mov` 0 only `start` comes back.
    for (const Step& step : Search(start, mov, [](Cell) { return false; })) cells.push_back(step.cell);
    return cells;
}

std::optional<std::vector<Cell>> GetMoveTrack(Cell start, Cell aim, int range) {
    const auto inRange = [=](Cell cell) { return GetDistance(cell, aim) <= range; };
    // Needed before the search, which does not test its start.
    if (inRange(start)) return std::vector<Cell>{};
    const std::vector<Step> steps = Search(start, std::numeric_limits<int>::max(), inRange);
    // The last step is in range only if the search stopped at a goal; otherwise it ran out of free
    // cells.
    if (!inRange(steps.back().cell)) return std::nullopt;

    std::vector<Cell> track;
    // Follows the links from the goal back and leaves out index 0, the start. With `aim` 4 away,
    // range 1 and a clear way, the track has 3 cells.
    for (std::size_t i = steps.size() - 1; i != 0; i = steps[i].from) track.push_back(steps[i].cell);
    std::ranges::reverse(track);
    return track;
}

std::vector<Cell> GetSkillRange(Cell characterPos, int range, AimType aimType) {
    std::vector<Cell> cells;
    // These two types ignore both position and range and offer just the cells where units of that
    // side stand.
    if (aimType == AimType::EnemyAll || aimType == AimType::FriendlyAll) {
        for (const CharacterPtr& unit : Side(aimType == AimType::EnemyAll)) cells.push_back(unit->status.pos);
    } else {
        std::ranges::copy_if(BattleDataHolder::GetPosSet(), std::back_inserter(cells),
                             [=](Cell cell) { return GetDistance(characterPos, cell) <= range; });
    }
    return cells;
}

PositionRelation GetPositionRelation(Cell selfPos, Cell aimPos, Direction aimDir) {
    if (GetDistance(selfPos, aimPos) != 1) return PositionRelation::Other;
    const bool facesAlongRow = aimDir == Direction::Left || aimDir == Direction::Right;
    // For a unit facing along its row, neighbours in other rows are at its side; for one facing up
    // or down, those in its own row are.
    if (facesAlongRow != (selfPos.y == aimPos.y)) return PositionRelation::Side;

    const bool selfIsHigher = facesAlongRow ? selfPos.x > aimPos.x : selfPos.y > aimPos.y;
    const bool facesHigher = aimDir == Direction::Right || aimDir == Direction::Up;
    // For a unit on (2, 2) facing right, (3, 2) is the front and (1, 2) the back.
    return selfIsHigher == facesHigher ? PositionRelation::Front : PositionRelation::Back;
}

bool IsBackOf(Cell casterPos, Cell aimPos, Cell backPos) {
    return GetDistance(backPos, aimPos) < GetDistance(backPos, casterPos);
}

CharacterList GetRolesInRange(Cell center, int range, bool isEnemy, bool containsCenter) {
    CharacterList units = Side(isEnemy);
    std::erase_if(units, [=](const CharacterPtr& unit) {
        const int distance = GetDistance(center, unit->status.pos);
        return distance > range || (distance == 0 && !containsCenter);
    });
    return units;
}

int GetOnFieldCharacterCount() {
    // Prepare slots are told from the board by a negative y.
    const auto onBoard = [](const CharacterPtr& unit) { return unit->status.pos.y >= 0; };
    return static_cast<int>(std::ranges::count_if(BattleDataHolder::GetAllAlivePlayers(), onBoard));
}

}  // namespace quorvane::PositionService
