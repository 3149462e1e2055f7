/*
 * Builds the reserve picker: a popup with a title and three entries below one another, each with a
 * portrait, four texts and a button. The public constructor creates the popup and delegates, so
 * that root and panel can both be bound to parts of the same one. FitTo then shortens the panel to
 * the reserves on offer.
 */
#include "battle/panels/bench_panel_view.h"

#include <fmt/format.h>

#include "look/widgets.h"

namespace quorvane {
namespace {

constexpr Vec2 kSheetSize{380, 366};
constexpr Vec2 kEntrySize{332, 78};
constexpr float kFirstEntryTop = 74;
constexpr float kEntryPitch = 84;
// Clears the portrait, which ends at 8 + 64 = 72, by 10.
constexpr float kTextLeft = 82;

Label& AddLine(Node& entry, std::string name, Vec2 position, float width) {
    return entry.Add<Label>(std::move(name), {Anchor::kLeft, position, {width, 22}}, Style::kOnInset.Left());
}

}  // namespace

BenchPanelView::Entry::Entry(Node& parent, int index)
    : root(parent.Add<Image>(
          fmt::format("AreaRoleSelect{}", index + 1),
          {Anchor::kTop, {0, -kFirstEntryTop - kEntryPitch * static_cast<float>(index)}, kEntrySize},
          Art::kInset)),
      imgPortrait(root.Add<Portrait>("ImgPortrait", {Anchor::kLeft, {8, 0}, {64, 64}})),
      txtName(AddLine(root, "TxtName", {kTextLeft, 22}, 170)),
      txtHP(AddLine(root, "TxtHP", {kTextLeft, 0}, 170)),
      txtMainProperty(AddLine(root, "TxtMainProperty", {kTextLeft, -22}, 90)),
      txtSpd(AddLine(root, "TxtSpd", {kTextLeft + 92, -22}, 80)),
      btnConfirm(root.Add<Button>("BtnConfirm", {Anchor::kRight, {-8, 0}, {68, 46}}, "上场")) {
    txtName.style = Style::kCaption.Sized(17).Left();
}

BenchPanelView::BenchPanelView(Node& parent)
    : BenchPanelView(parent.Add<Popup>("BenchPanel", Fill(), kSheetSize, "替补")) {}

BenchPanelView::BenchPanelView(Popup& popup)
    : root(popup),
      panel(popup.panel),
      txtTitle(popup.panel.Add<Label>("TxtFallen",
                                      {Anchor::kTop, {0, -Panel::kTopMargin}, {kEntrySize.x, 36}},
                                      Style::kOnParchment.Sized(18))),
      entries{Entry(popup.panel, 0), Entry(popup.panel, 1), Entry(popup.panel, 2)} {}

// The count is capped first, so the unsigned subtraction cannot wrap with more than three
// reserves. One reserve leaves two entries unused: the height is 366 - 2 * 84 = 198, and 46 stay
// free below the last entry, just as with three.
void BenchPanelView::FitTo(std::size_t reserves) const {
    const std::size_t unused = entries.size() - std::min(reserves, entries.size());
    panel.size.y = kSheetSize.y - kEntryPitch * static_cast<float>(unused);
}

}  // namespace quorvane
