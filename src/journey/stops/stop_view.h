/// The frame that the stops share, and the rows in which they list what they offer.
#pragma once

#include <string>
#include <vector>

#include "look/widgets.h"
#include "sheets/grid.h"

namespace quorvane {

/// A picture of the place and a message, above the offers. It lies over the map, clear of the bottom bar,
/// and starts hidden.
class StopPanel final : public Panel {
public:
    struct Look {
        std::string title;
        Sprite scene;
        std::string tip{};
        std::string areaName;
        float footerHeight = 0;  ///< Kept free below the offers.
    };

    StopPanel(NodeInit init, const Look& look);

    static StopPanel& AddTo(Node& parent, std::string name, const Look& look);

    Label& txtTip;
    Node& area;
};

/// An icon, a description and the button that takes the offer.
class OfferRow final : public Image {
public:
    /// Of the three objects.
    struct Names {
        const char* icon = "Icon";
        const char* text = "TxtDesc";
        const char* button = "BtnChoose";
    };

    OfferRow(NodeInit init, const Names& names, std::string caption);

    void Offer(Sprite picture, std::string description, std::function<void()> take);

    Image& icon;
    Label& text;
    Button& button;
};

/// Fills an area with rows named `name` and their number. `rowArgs` go to the constructor of each.
template <class Row, class... RowArgs>
std::vector<Row*> AddRows(Node& area, const Grid& grid, const std::string& name, int firstNumber,
                          const RowArgs&... rowArgs) {
    std::vector<Row*> rows;
    for (int i = 0; i < grid.rows * grid.columns; ++i) {
        rows.push_back(&area.Add<Row>(name + std::to_string(firstNumber + i), grid.CellPlace(area.Size(), i),
                                      rowArgs...));
    }
    return rows;
}

/// One column of rows, a little apart.
constexpr Grid Stack(int rows) { return {.rows = rows, .gap = {0, 6}}; }

}  // namespace quorvane
