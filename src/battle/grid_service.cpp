/*
 * Builds the hex board, keeps its tiles in step with the set of registered cells, and turns cells
 * into points and back. Cells with a negative row stand for prepare slots, whose points come from
 * a list instead of the map. Tinting works in layers, each painted over the last. The board must
 * be set before anything is drawn, and the slot points before a slot is looked up.
 */
#include "battle/grid_service.h"

#include <stdexcept>

#include "battle/board_view.h"
#include "battle/character_controller.h"
#include "engine/board/hex_map.h"
#include "engine/host.h"

namespace quorvane {
namespace {

/// The share of the screen that a board's columns and rows fill, however many there are.
constexpr Vec2 kBoardShare{440 / kScreenWidth, 483 / kMinScreenHeight};

}  // namespace

Color GridService::ColorOf(DrawColorType colorType) {
    switch (colorType) {
        case DrawColorType::Move: return {0, 1, 0, 0.8f};
        case DrawColorType::Skill: return {1, 0.3f, 0.3f, 0.8f};
        case DrawColorType::Drag: return {1, 1, 0.2f, 0.8f};
        case DrawColorType::Enemy: return {0.7f, 0.2f, 0.7f, 0.5f};
        case DrawColorType::Select: return {1, 1, 0, 0.6f};
        default: return {0.5f, 1, 0.5f, 0.5f};
    }
}

BoardView& GridService::GetBoard() const {
    if (board_ == nullptr) throw std::logic_error("The scene has no battle screen");
    return *board_;
}

void GridService::DrawGrid(int width, int height) {
    HexMap& map = GetBoard().map;
    map.ClearAllTiles();
    BattleDataHolder::ClearPosSet();
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            // Odd rows are one cell shorter: a board of width 4 and height 3 has 4 + 3 + 4 = 11
            // cells.
            if (x == width - 1 && (y & 1) != 0) continue;
            map.SetTile({x, y}, ColorOf(DrawColorType::Origin));
            BattleDataHolder::AddPosSet({x, y});
        }
    }
    const Vec2 cells{static_cast<float>(width), static_cast<float>(height)};
    map.SetPitch(Host::Current().ScreenSize() * kBoardShare / cells);
    // Looks at half the extent of the last column and last row. The column is measured in row 0,
    // since odd rows lack that cell.
    map.LookAt({map.CellToLocal({width - 1, 0}).x / 2, map.CellToLocal({0, height - 1}).y / 2});
}

void GridService::ClearAllTiles() { GetBoard().map.ClearAllTiles(); }

Vec2 GridService::CellToWorld(Cell cell) const {
    // For a slot, x is the index; `at` throws if no point was set for it.
    return cell.y < 0 ? preparePos_.at(cell.x) : GetBoard().map.CellToWorld(cell);
}

// Asks the map alone, so a point over the prepare slots does not yield a slot's index. DropAt
// relies just on the sign of the row there.
Cell GridService::WorldToCell(Vec2 point) const { return GetBoard().map.WorldToCell(point); }

void GridService::DrawColor(const std::vector<Cell>& cells, DrawColorType colorType) {
    for (const Cell cell : BattleDataHolder::GetPosSet()) DrawColorForSingleGrid(cell, DrawColorType::Origin);
    for (const CharacterPtr& enemy : BattleDataHolder::GetAllActiveEnemys()) {
        DrawColorForSingleGrid(enemy->status.pos, DrawColorType::Enemy);
    }
    // Painted last, so a listed cell shows `colorType` even where an enemy stands.
    for (const Cell cell : cells) DrawColorForSingleGrid(cell, colorType);
}

void GridService::DrawColorForSingleGrid(Cell pos, DrawColorType colorType) {
    GetBoard().map.SetColor(pos, ColorOf(colorType));
}

void GridService::InitBattleColor() {
    std::vector<Cell> selected;
    for (const CharacterPtr& unit : BattleDataHolder::GetAllActiveCharacters()) {
        if (unit->selected) selected.push_back(unit->status.pos);
    }
    DrawColor(selected, DrawColorType::Select);
}

}  // namespace quorvane
