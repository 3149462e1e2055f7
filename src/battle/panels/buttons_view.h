/// The battle's button bar: restart, give up and return to the camp.
#pragma once

#include "engine/scene/node.h"

namespace quorvane {

struct ButtonsView {
    ButtonsView(Node& parent, const Place& place);

    void SetInteractable(bool interactable) const;

    Node& root;
    Node& btnRestart;
    Node& btnGiveUp;
    Node& btnReturn;
};

}  // namespace quorvane
