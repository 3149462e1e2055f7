/*
 * Checks that a hexagonal map turns a cell into a point and a point back into its cell, also close
 * to slanted edges.
 */
#include "engine/board/hex_map.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(HexMapTest, APointBelongsToTheHexagonThatIsDrawnThere) {
    Node screen({nullptr, "Screen", {.size = {480, 800}}});
    HexMap& map = screen.Add<HexMap>("Grid", {}, Sprite{"tile"}, Color{});
    map.SetPitch({80, 60});
    map.LookAt({160, 180});
    // Odd rows are shifted by half a tile, so {1, 3} lies at {120, 180} on the map, 40 left of the
    // point that is put at the screen's centre {240, 400}.
    EXPECT_EQ(map.CellToWorld({1, 3}), (Vec2{200, 400}));

    // A tile is 80 wide and 80 high, and its upright sides are 40 long.
    const std::pair<Vec2, Cell> cases[] = {
        {{0, 0}, {1, 3}},     {{0, 38}, {1, 3}},        {{1, 42}, {2, 4}},  {{39, 19}, {1, 3}},
        {{38, 23}, {2, 4}},   {{41, 0}, {2, 3}},        {{-41, 0}, {0, 3}}, {{-20, -29}, {1, 3}},
        {{-20, -32}, {1, 2}}, {{-160, -240}, {-1, -1}},
    };
    for (const auto& [offset, cell] : cases) {
        EXPECT_EQ(map.WorldToCell(Vec2{200, 400} + offset), cell) << offset.x << "," << offset.y;
    }
}

}  // namespace
}  // namespace quorvane
