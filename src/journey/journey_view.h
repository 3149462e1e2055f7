/// The objects of the journey's map: its header, the page of cells with the captain, and the bottom bar.
#pragma once

#include <string_view>
#include <vector>

#include "look/widgets.h"

namespace quorvane {

/// How a kind of cell is shown.
struct GridLook {
    Sprite icon;
    std::string_view caption;
};

GridLook LookOf(MapGridType type);

class JourneyMap final : public Node {
public:
    explicit JourneyMap(NodeInit init);

    /// Replaces the cells, "Grid0" and on, with those of the journey's current page.
    void GenerateNewMapGrids();
    void HideIconUnderCaptain() const;
    /// The middle of a cell's stone, where the captain stands.
    [[nodiscard]] Vec2 FootingOf(int index) const;

    Image& captain;

private:
    [[nodiscard]] Vec2 CornerOf(Cell place) const;
    void AddRoad(Vec2 from, Vec2 to);

    Vec2 gridSize_;
    Node& scenery_;
    Node& mapMask_;
    std::vector<Image*> icons_;
};

struct JourneyView {
    explicit JourneyView(Node& screen);

    JourneyMap& journeyMap;
    /// Dims the map under a stop, and leaves the header and the bar bright.
    Solid& shade;

    Image& scoreRecord;
    Label& txtLevel;
    Label& txtDifficulty;
    Label& txtGold;
    Label& txtMap;

    Image& functions;
    Portrait& btnTeamDetail;
    Image& imgRedDot;
    Button& btnRollDice;
    Button& btnOpenBox;
    Button& btnReturn;
};

}  // namespace quorvane
