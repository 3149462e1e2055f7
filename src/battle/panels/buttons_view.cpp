/*
 * Stacks three buttons in a bar and lets them be switched on and off together.
 */
#include "battle/panels/buttons_view.h"

#include "look/widgets.h"

namespace quorvane {
namespace {

// The heights leave 4 units for two gaps: in a bar 154 high each button is 50 high, with 2 between
// neighbours. The bar's size must be set before its buttons are added.
Node& AddButton(Node& bar, std::string name, Vec2 anchor, const char* caption, Tone tone = Tone::Secondary) {
    return bar.Add<Button>(std::move(name), {anchor, {}, {bar.size.x, (bar.size.y - 4) / 3}}, caption, tone);
}

}  // namespace

ButtonsView::ButtonsView(Node& parent, const Place& place)
    : root(parent.Add("Buttons", place)),
      btnRestart(AddButton(root, "BtnRestart", Anchor::kTop, "重来")),
      btnGiveUp(AddButton(root, "BtnGiveUp", Anchor::kCenter, "放弃", Tone::Danger)),
      btnReturn(AddButton(root, "BtnReturn", Anchor::kBottom, "营地")) {
    root.blocksInput = true;
}

void ButtonsView::SetInteractable(bool interactable) const {
    for (Node* button : {&btnRestart, &btnGiveUp, &btnReturn}) button->interactable = interactable;
}

}  // namespace quorvane
