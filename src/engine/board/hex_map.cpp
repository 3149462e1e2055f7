#include "engine/board/hex_map.h"

#include <cmath>

namespace quorvane {
namespace {

/// Rows overlap by a quarter of a hexagon's height.
constexpr Vec2 kTileSizeInPitches{1, 4.0f / 3};
/// The row pitch of regular hexagons that are one unit wide.
constexpr Vec2 kRegularPitch{1, 0.8660254f};

float RowShift(int y) { return (y & 1) != 0 ? 0.5f : 0; }

/// The middle of a cell, counted in columns and rows.
Vec2 Middle(Cell cell) { return {static_cast<float>(cell.x) + RowShift(cell.y), static_cast<float>(cell.y)}; }

Cell NearestInRow(Vec2 point, int y) { return {static_cast<int>(std::lround(point.x - RowShift(y))), y}; }

}  // namespace

HexMap::HexMap(NodeInit init, Sprite tile, Color backing)
    : Node(std::move(init)), tile_(tile), backing_(backing) {}

Vec2 HexMap::CellToLocal(Cell cell) const { return Middle(cell) * pitch_; }

Vec2 HexMap::ToScreen(const Placement& placement, Cell cell) const {
    return placement.rect.At(pivot) + (CellToLocal(cell) - focus_) * placement.scale;
}

Vec2 HexMap::CellToWorld(Cell cell) const { return ToScreen(Locate(), cell); }

Cell HexMap::WorldToCell(Vec2 point) const {
    const Placement placement = Locate();
    const Vec2 onGrid = ((point - placement.rect.At(pivot)) / placement.scale + focus_) / pitch_;
    // A regular hexagon holds the points nearest to its middle, and those lie within a row of it.
    const auto distance = [onGrid](Cell cell) {
        return ((Middle(cell) - onGrid) * kRegularPitch).SquaredLength();
    };
    const auto row = static_cast<int>(std::floor(onGrid.y));
    const Cell below = NearestInRow(onGrid, row);
    const Cell above = NearestInRow(onGrid, row + 1);
    return distance(below) <= distance(above) ? below : above;
}

void HexMap::SetColor(Cell cell, Color color) {
    if (const auto tile = tiles_.find(cell); tile != tiles_.end()) tile->second = color;
}

std::optional<Color> HexMap::GetColor(Cell cell) const {
    const auto tile = tiles_.find(cell);
    return tile == tiles_.end() ? std::nullopt : std::optional(tile->second);
}

void HexMap::Draw(const Placement& placement, DrawList& list) const {
    const Vec2 extent = pitch_ * kTileSizeInPitches * placement.scale;
    for (const auto& [cell, color] : tiles_) {
        const Vec2 middle = ToScreen(placement, cell);
        const SpriteShape shape{tile_, ImageFit::Stretch, middle, 1};
        for (const Color layer : {backing_, color}) {
            list.push_back({shape, {middle - extent / 2, extent}, placement.clip, placement.tint * layer});
        }
    }
}

}  // namespace quorvane
