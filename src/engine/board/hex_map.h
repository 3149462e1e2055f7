/// A map of tinted hexagonal tiles, with the camera that decides which part of it is in the middle.
#pragma once

#include <map>
#include <optional>

#include "engine/scene/node.h"

namespace quorvane {

/// Hexagons have a point at the top, and odd rows are shifted half a cell toward larger x. The object's
/// pivot is where the camera looks; its own size plays no part.
class HexMap : public Node {
public:
    /// Every cell shows `tile`: first in the `backing` colour, then in its own tint.
    HexMap(NodeInit init, Sprite tile, Color backing);

    /// The distance between the middles of two columns, and of two rows.
    void SetPitch(Vec2 pitch) { pitch_ = pitch; }
    /// Moves the camera to a point of the map's own plane.
    void LookAt(Vec2 local) { focus_ = local; }

    /// The middle of a cell in the map's own plane, whose origin is the middle of cell (0, 0).
    [[nodiscard]] Vec2 CellToLocal(Cell cell) const;
    [[nodiscard]] Vec2 CellToWorld(Cell cell) const;
    /// The cell whose hexagon holds the point, whether or not it has a tile.
    [[nodiscard]] Cell WorldToCell(Vec2 point) const;

    void SetTile(Cell cell, Color color) { tiles_[cell] = color; }
    void ClearAllTiles() { tiles_.clear(); }
    /// Nothing happens to a cell without a tile.
    void SetColor(Cell cell, Color color);
    [[nodiscard]] std::optional<Color> GetColor(Cell cell) const;

    void Draw(const Placement& placement, DrawList& list) const override;

private:
    [[nodiscard]] Vec2 ToScreen(const Placement& placement, Cell cell) const;

    Sprite tile_;
    Color backing_;
    Vec2 pitch_{1, 1};
    Vec2 focus_;
    std::map<Cell, Color> tiles_;
};

}  // namespace quorvane
