/// A multi-line text field with a caret, pasting and input-method composition.
#pragma once

#include <string>

#include "engine/scene/input.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace quorvane {

struct TextInputSkin {
    Sprite box;
    TextStyle text;
    Color placeholder;
    Color caret;
};

/// Takes the keyboard when pressed, and gives it up when hidden or when the pointer presses elsewhere.
class TextInput : public Image {
public:
    TextInput(NodeInit init, const TextInputSkin& skin, std::string placeholder);

    [[nodiscard]] std::string Text() const;
    void SetText(std::string_view text);
    [[nodiscard]] bool HasFocus() const { return focused_; }

private:
    class Watcher;

    void SetFocus(bool focused);
    void Take(const KeyboardEvent& event);
    void Press(Key key);
    void Insert(std::string_view text);
    void Refresh();
    /// Where the caret stands before a character, from the text's upper left corner, y downward.
    [[nodiscard]] Vec2 CaretPoint(std::size_t index) const;
    [[nodiscard]] std::size_t IndexNearest(Vec2 point) const;

    ScrollView& view_;
    Label& label_;
    Label& placeholder_;
    Solid& caretMark_;
    std::u32string text_;
    std::u32string composition_;
    std::size_t caret_ = 0;
    bool focused_ = false;
};

}  // namespace quorvane
