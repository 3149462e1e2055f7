#include "battle/board_view.h"

#include "battle/action_menu_view.h"
#include "engine/board/hex_map.h"
#include "foundation/catalogues.h"

namespace quorvane {
namespace {

/// Lies under every tile's tint, so that the tints look the same on any scenery.
constexpr Color kTileBacking = Rgb(0xFFEDC7).WithAlpha(0.8f);

}  // namespace

BoardView::BoardView(NodeInit init)
    : Node(std::move(init)),
      map(Add<HexMap>("Grid", {}, VarsManager::tileWhite, kTileBacking)),
      furniture(Add("Furniture", Fill())),
      figures(Add("Figures", Fill())),
      gauges(Add("Gauges", Fill())),
      effects(Add("Effects", Fill())),
      actionMenu(Add<ActionMenuView>("ActionMenu", {.anchor = Anchor::kBottomLeft})) {}

}  // namespace quorvane
