/// SDL's events as the scene's.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/desktop/painter.h"
#include "engine/scene/input.h"

namespace quorvane {

/// `viewport` is in the window's coordinates. Touches arrive as the mouse events that SDL makes of them.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, const Viewport& viewport);

}  // namespace quorvane
