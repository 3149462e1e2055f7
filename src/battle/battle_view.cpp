/*
 * Builds the battle screen's node tree in one initializer list and computes where the preparation
 * slots lie. Members are initialized in the order of their declaration, so the board exists before
 * the bars and strips that hang under its furniture layer, and later children of the panel lie in
 * front of earlier ones.
 */
#include "battle/battle_view.h"

#include "battle/battle_layout.h"
#include "battle/board_view.h"
#include "look/widgets.h"

namespace quorvane {
namespace {

using namespace BattleLayout;

constexpr int kSlotsPerRow = 5;

// Both strips get the same rectangle, so the message box covers exactly the preparation strip.
// Blocking input keeps a press on a strip from reaching the board behind it.
Node& AddStrip(Node& parent, std::string name) {
    Node& strip = parent.Add<Image>(std::move(name),
                                    {Anchor::kBottomLeft, {kMargin, kMargin}, {kStripWidth, StripHeight()}},
                                    Art::kPlank);
    strip.blocksInput = true;
    return strip;
}

Label& AddMessageText(Node& box) {
    Image& inset = box.Add<Image>("ImgInset", Fill(10), Art::kInset);
    // Added before the label, so that it stays behind the text.
    inset.Add<Image>("ImgWatermark", Fill(14), Glyph::kSwords).color = Palette::kTan.WithAlpha(0.1f);
    return inset.Add<Label>("TxtMessage", Fill(10, 6), Style::kOnInset.Sized(ScreenHeight() / 40).Left());
}

}  // namespace

BattleView::BattleView(Node& parent)
    : battlePanel(parent.Add("BattlePanel", Fill())),
      board(battlePanel.Add<BoardView>("Board", Fill())),
      delayScroll(board.furniture),
      preparePanel(AddStrip(board.furniture, "PreparePanel")),
      messagebox(AddStrip(board.furniture, "Messagebox")),
      txtMessage(AddMessageText(messagebox)),
      benchPanel(battlePanel),
      buttons(battlePanel, {Anchor::kBottomRight, {-kMargin, kMargin}, {kButtonBarWidth, ButtonBarHeight()}}),
      btnStart(battlePanel.Add<Button>(
          "BtnStart",
          {Anchor::kBottomRight, {-kMargin, kMargin + ButtonBarHeight()}, {kButtonBarWidth, kButtonBarWidth}},
          "开战", Tone::Primary)),
      popups(battlePanel.Add("Popups", Fill())) {}

std::vector<Vec2> BattleView::PrepareSlotPoints() const {
    const Rect strip = preparePanel.ScreenRect();
    std::vector<Vec2> points;
    for (const float height : {0.75f, 0.25f}) {
        for (int column = 0; column < kSlotsPerRow; ++column) {
            // The half step centres a point in its column: the five columns lie at 0.1, 0.3, 0.5,
            // 0.7 and 0.9 of the width. Index 7 is thus the third slot of the lower row.
            points.push_back(strip.At({(static_cast<float>(column) + 0.5f) / kSlotsPerRow, height}));
        }
    }
    return points;
}

}  // namespace quorvane
