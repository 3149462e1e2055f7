/// What the loot box and the result both show: the chest, the multiplier, the diamonds and the hero pieces.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sheets/paged_list.h"

namespace quorvane {

class LootView {
public:
    /// Writes a gathered amount.
    using AmountText = std::function<std::string(int)>;

    /// A popup with room for this view, and for `extraHeight` more above its end button.
    static Popup& AddPopup(Node& parent, std::string name, std::string title, float extraHeight = 0);

    LootView(Panel& panel, Sprite chest);
    LootView(const LootView&) = delete;
    LootView& operator=(const LootView&) = delete;

    /// Shows the journey's loot, at that page of the hero pieces.
    void Show(AmountText amountText, int page);
    [[nodiscard]] int CurrentPage() const { return currentPage_; }

    Label& txtTimes;
    Button& btnTimesHelp;
    Button& btnEndJourney;

private:
    struct Slot {
        Image& plate;
        Portrait& imgPortrait;
        Label& txtName;
        Label& txtPiece;
    };

    void FillFigurePieces(int page);

    Label& txtDiamond_;
    Image& areaPiece_;
    Label& txtEmpty_;
    Pager& pager_;
    std::vector<Slot> slots_;
    AmountText amountText_;
    int currentPage_ = 0;
};

}  // namespace quorvane
