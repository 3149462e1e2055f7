/*
 * Maps each SDL event to at most one event of the scene; the rest give nothing. Pointer positions
 * pass through the viewport into the screen's units. Typed characters come from SDL's text events,
 * so key presses are used just for editing keys and pasting.
 */
#include "engine/desktop/sdl_input.h"

namespace quorvane {
namespace {

std::optional<Key> TranslateKey(const SDL_Keysym& key) {
    // Any one of the given modifiers is enough, on either side of the keyboard. Without it, the
    // key gives nothing here, and a plain v arrives as text.
    const auto pasteWith = [&key](int modifiers) {
        return (key.mod & modifiers) != 0 ? std::optional(Key::Paste) : std::nullopt;
    };
    switch (key.sym) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // Ctrl+V, or Command+V on a Mac.
        case SDLK_v: return pasteWith(KMOD_CTRL | KMOD_GUI);
        case SDLK_INSERT: return pasteWith(KMOD_SHIFT);
        default: return std::nullopt;
    }
}

// Other window events, such as moving or resizing, are not passed on.
std::optional<InputEvent> TranslateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusChanged{true};
        case SDL_WINDOWEVENT_FOCUS_LOST: return FocusChanged{false};
        case SDL_WINDOWEVENT_LEAVE: return PointerLeft{};
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<InputEvent> TranslateEvent(const SDL_Event& event, const Viewport& viewport) {
    const auto at = [&viewport](int x, int y) {
        // Aims at the middle of the pixel, so the pixel (10, 20) is looked up at (10.5, 20.5) and
        // not on the edge it shares with its neighbours.
        return viewport.ToScreen({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: return PointerMoved{at(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return PointerPressed{at(event.button.x, event.button.y)};
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return PointerReleased{at(event.button.x, event.button.y)};
        // A lifted finger hovers nowhere, unlike a mouse after its button is released.
        case SDL_FINGERUP: return PointerLeft{};
        // The precise value keeps the fractions of a notch that smooth wheels and touchpads
        // report.
        case SDL_MOUSEWHEEL: return WheelTurned{event.wheel.preciseY};
        case SDL_TEXTINPUT: return KeyboardEvent(TextTyped{event.text.text});
        case SDL_TEXTEDITING: return KeyboardEvent(TextComposed{event.edit.text});
        case SDL_KEYDOWN:
            if (const std::optional<Key> key = TranslateKey(event.key.keysym)) return KeyboardEvent(*key);
            return std::nullopt;
        case SDL_WINDOWEVENT: return TranslateWindowEvent(event.window);
        default: return std::nullopt;
    }
}

}  // namespace quorvane
