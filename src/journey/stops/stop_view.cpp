/*
 * Builds the frame that the stops share and the rows inside it. AddTo sizes a panel from the fixed
 * bands for the scene and the tip, an offers area that grows with the screen, and the footer asked
 * for; the constructor then fills the same bands and hides the panel. Rows take their proportions
 * from their own height, and Offer refills them for a new choice.
 */
#include "journey/stops/stop_view.h"

#include "engine/host.h"
#include "sheets/panel_places.h"

namespace quorvane {
namespace {

constexpr float kWidth = 380;
constexpr float kInnerWidth = kWidth - 2 * Panel::kMargin;
constexpr float kSceneHeight = kInnerWidth * 130 / 400;
constexpr float kTipTop = Panel::kTopMargin + kSceneHeight;
constexpr float kTipHeight = 46;
constexpr float kOffersTop = kTipTop + kTipHeight;
/// On the shortest screen.
constexpr float kOffersHeight = 252;

constexpr float kRowPadding = 8;
constexpr Vec2 kButtonSize{66, 42};

// On a screen 1000 high this gives 252 * 1000 / 800 = 315.
float OffersHeight() { return kOffersHeight * ScreenHeight() / 800; }

float IconSide(const Node& row) { return std::min(row.Size().y - 12, 52.0f); }

// A row at least 64 high has an icon of 52, so the text starts at 68 and gives up 68 + 66 + 16 =
// 150 of the width.
Place TextPlace(const Node& row) {
    const float left = IconSide(row) + 2 * kRowPadding;
    return {Anchor::kLeft, {left, 0}, {-left - kButtonSize.x - 2 * kRowPadding, -6}, {1, 1}};
}

}  // namespace

StopPanel::StopPanel(NodeInit init, const Look& look)
    : Panel(std::move(init), look.title),
      txtTip(Add<Label>("TxtTip", PanelBand(kTipTop, kTipHeight), Style::kOnParchment, look.tip)),
      area(Add(look.areaName, PanelBand(kOffersTop, OffersHeight()))) {
    Add<Image>("ImgScene", PanelBand(kTopMargin, kSceneHeight), look.scene);
    Hide();
}

StopPanel& StopPanel::AddTo(Node& parent, std::string name, const Look& look) {
    const Vec2 size{kWidth, kOffersTop + OffersHeight() + look.footerHeight + kMargin + 4};
    return parent.Add<StopPanel>(std::move(name), {.position = {0, 8}, .size = size}, look);
}

// The Image base is built first, so the row's size is known when the icon and the text are placed
// by it.
OfferRow::OfferRow(NodeInit init, const Names& names, std::string caption)
    : Image(std::move(init), Art::kInset),
      icon(Add<Image>(names.icon, {Anchor::kLeft, {kRowPadding, 0}, Vec2{1, 1} * IconSide(*this)})),
      text(Add<Label>(names.text, TextPlace(*this), Style::kOnInset.Left())),
      button(
          Add<Button>(names.button, {Anchor::kRight, {-kRowPadding, -1}, kButtonSize}, std::move(caption))) {}

void OfferRow::Offer(Sprite picture, std::string description, std::function<void()> take) {
    icon.sprite = picture;
    text.text = std::move(description);
    button.onClick = std::move(take);
}

}  // namespace quorvane
