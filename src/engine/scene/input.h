/// What a host tells the scene of the player. Positions are in screen units.
#pragma once

#include <string>
#include <variant>

#include "engine/geometry.h"

namespace quorvane {

struct PointerMoved {
    Vec2 position;
};
struct PointerPressed {
    Vec2 position;
};
struct PointerReleased {
    Vec2 position;
};
/// The mouse left the window, or the finger the glass.
struct PointerLeft {};
struct WheelTurned {
    float notches;  ///< Positive away from the player.
};
struct TextTyped {
    std::string text;
};
/// The input method's unfinished text.
struct TextComposed {
    std::string text;
};
enum class Key { Backspace, Delete, Enter, Left, Right, Up, Down, Home, End, Paste };
struct FocusChanged {
    bool gained;
};

using KeyboardEvent = std::variant<TextTyped, TextComposed, Key>;
using InputEvent = std::variant<PointerMoved, PointerPressed, PointerReleased, PointerLeft, WheelTurned,
                                KeyboardEvent, FocusChanged>;

}  // namespace quorvane
