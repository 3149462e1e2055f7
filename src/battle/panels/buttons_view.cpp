#include "battle/panels/buttons_view.h"

#include "engine/ui/image.h"

namespace quorvane {
namespace {

Node& AddButton(Node& bar, std::string name, Vec2 anchor) {
    const float side = std::min(bar.size.x, (bar.size.y - 10) / 3);
    return bar.Add<Image>(std::move(name), {anchor, {}, {side, side}}, Sprite{"ui/button-secondary"});
}

}  // namespace

ButtonsView::ButtonsView(Node& parent, const Place& place)
    : root(parent.Add("Buttons", place)),
      btnRestart(AddButton(root, "BtnRestart", Anchor::kTop)),
      btnGiveUp(AddButton(root, "BtnGiveUp", Anchor::kCenter)),
      btnReturn(AddButton(root, "BtnReturn", Anchor::kBottom)) {
    root.blocksInput = true;
}

void ButtonsView::SetInteractable(bool interactable) const {
    for (Node* button : {&btnRestart, &btnGiveUp, &btnReturn}) button->interactable = interactable;
}

}  // namespace quorvane
