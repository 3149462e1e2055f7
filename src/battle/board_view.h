/// The field of a battle: its tiles, and the layers in which units are drawn.
#pragma once

#include "engine/scene/node.h"

namespace quorvane {

class ActionMenuView;
class HexMap;

/// Covers the screen, and takes every press that nothing above it takes. Its members run from back to front.
class BoardView final : public Node {
public:
    explicit BoardView(NodeInit init);

    HexMap& map;
    Node& furniture;  ///< The bars and strips around the board, on which figures may stand.
    Node& figures;
    Node& gauges;  ///< No figure hides another's hit points.
    Node& effects;
    ActionMenuView& actionMenu;
};

}  // namespace quorvane
