/// What lies under and over every screen: the backdrop, the confirm dialog and the tips.
#pragma once

#include "engine/assets.h"

namespace quorvane {

class Node;

/// "Backdrop", showing the village at first.
void AddBackdrop(Node& parent);
void SetBackdrop(Sprite picture);

/// "ConfirmPanel", with "BtnConfirm", "BtnCancel" and "BtnContinue".
void AddConfirmPanel(Node& parent);
void AddTipPanel(Node& parent);

}  // namespace quorvane
