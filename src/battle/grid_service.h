/// Lays the board on the screen, converts between cells and points, and tints cells.
#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/run_state.h"
#include "foundation/enums.h"

namespace quorvane {

class BoardView;

class GridService {
public:
    static GridService& GetInstance() { return RunState<GridService>(); }
    static Color ColorOf(DrawColorType colorType);

    /// The battle screen names its board and the points of its prepare slots once, when it is built.
    void SetBoard(BoardView& board) { board_ = &board; }
    void SetPreparePos(std::vector<Vec2> preparePos) { preparePos_ = std::move(preparePos); }
    /// Throws when the scene has no battle screen.
    BoardView& GetBoard() const;

    /// Lays a new board and registers its cells. The last column holds only the even rows.
    void DrawGrid(int width, int height);
    void ClearAllTiles();

    /// The middle of a board cell or of a prepare slot.
    Vec2 CellToWorld(Cell cell) const;
    Cell WorldToCell(Vec2 point) const;

    /// Resets the board's tint, tints `cells`, and marks the enemies that stand elsewhere.
    void DrawColor(const std::vector<Cell>& cells, DrawColorType colorType);
    void DrawColorForSingleGrid(Cell pos, DrawColorType colorType);
    /// The plain tint of a battle: only the enemies and the selected unit are marked.
    void InitBattleColor();

private:
    BoardView* board_ = nullptr;
    std::vector<Vec2> preparePos_;
};

}  // namespace quorvane
