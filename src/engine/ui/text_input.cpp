/*
 * Edits plain text with a caret, an input method's composition, pointer and keys. The text is held
 * as code points, and `caret_` is an index into it from 0 to its size. Presses, keyboard events
 * and SetText change this state and end in Refresh, which rebuilds the label, then scrolls and
 * reports the caret to the host. Caret positions come from the label's laid out glyphs, so
 * movement by line and by pointer is a search for the nearest glyph corner.
 */
#include "engine/ui/text_input.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/host.h"
#include "engine/scene/scene.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace quorvane {
namespace {

constexpr float kPadding = 10;
constexpr float kCaretWidth = 1.5f;
constexpr float kFarSide = 10000;
constexpr Place kTextPlace{.anchor = Anchor::kTopLeft, .size = {-6, 0}, .stretch = {1, 0}};

// Tags must stay visible as typed, or glyph indices would no longer match text indices. A smallest
// size equal to the size stops shrinking, so the caret's fixed height remains the height of a
// line.
TextStyle Verbatim(TextStyle style) {
    style.richText = false;
    return style.Left().Top().NoSmallerThan(style.size);
}

}  // namespace

/// Lives on the root, because a hidden field gets no frames in which to notice that it was hidden.
class TextInput::Watcher final : public Component {
public:
    Watcher(Node& root, TextInput& field) : Component(root), field_(field) {}

    void Update(float /*deltaTime*/) override {
        if (!field_ || !field_->focused_) return;
        const Scene& scene = Scene::Current();
        const Pointer& pointer = scene.GetPointer();
        const bool pressedElsewhere =
            pointer.WasPressed() && !field_->ScreenRect().Contains(pointer.Position());
        if (pressedElsewhere || !field_->IsShown()) return field_->SetFocus(false);
        // Shown for the first 0.6 of each unit of scene time.
        field_->caretMark_.SetActive(std::fmod(scene.Time(), 1.0) < 0.6);
    }

private:
    Handle<TextInput> field_;
};

TextInput::TextInput(NodeInit init, const TextInputSkin& skin, std::string placeholder)
    : Image(std::move(init), skin.box),
      view_(Add<ScrollView>("View", Fill(kPadding), skin.placeholder)),
      label_(view_.Content().Add<Label>("Text", kTextPlace, Verbatim(skin.text))),
      placeholder_(view_.Content().Add<Label>(
          "Placeholder", kTextPlace, Verbatim(skin.text).Colored(skin.placeholder), std::move(placeholder))),
      caretMark_(label_.Add<Solid>(
          "Caret", {Anchor::kTopLeft, {}, {kCaretWidth, skin.text.size * kLineHeight}}, skin.caret)) {
    caretMark_.Hide();
    view_.blocksInput = false;
    // The view would otherwise take the press and drag to scroll. Its wheel handler is kept and
    // lent to the field, so the wheel scrolls over the padding too.
    view_.onPress = view_.onDrag = nullptr;
    blocksInput = true;
    onWheel = view_.onWheel;
    onPress = [this](Vec2 pointer) {
        const Vec2 offset = pointer - label_.ScreenRect().At(Anchor::kTopLeft);
        composition_.clear();
        // Screen y grows upward but layout y downward, hence the minus. Half a line is taken off
        // because caret points are line tops: with lines of 18, a press 27 down gives 18, the
        // second line.
        caret_ = IndexNearest({offset.x, -offset.y - caretMark_.size.y / 2});
        SetFocus(true);
    };
    Scene::Current().keyboard.Connect(*this, [this](const KeyboardEvent& event) { Take(event); });
    Scene::Current().Root().Attach<Watcher>(*this);
}

std::string TextInput::Text() const { return EncodeUtf8(text_); }

void TextInput::SetText(std::string_view text) {
    text_.clear();
    // Insert writes at the caret, which must not lie beyond the emptied text.
    caret_ = 0;
    Insert(text);
    Refresh();
}

void TextInput::SetFocus(bool focused) {
    focused_ = focused;
    caretMark_.SetActive(focused);
    if (!focused) {
        composition_.clear();
        Host::Current().SetTextInput(std::nullopt);
    }
    Refresh();
}

void TextInput::Take(const KeyboardEvent& event) {
    if (!focused_) return;
    if (const auto* typed = std::get_if<TextTyped>(&event)) {
        Insert(typed->text);
    } else if (const auto* composed = std::get_if<TextComposed>(&event)) {
        // Each such event replaces the whole composition; it enters the text only when typed.
        composition_ = DecodeUtf8(composed->text);
    } else if (composition_.empty()) {  // While composing, the keys are the input method's.
        Press(std::get<Key>(event));
    }
    Refresh();
}

void TextInput::Press(Key key) {
    // Steps from the caret's point and takes the nearest index. Up on the first line and Down on
    // the last find no other line and stay there.
    const auto moveBy = [this](Vec2 step) { caret_ = IndexNearest(CaretPoint(caret_) + step); };
    switch (key) {
        case Key::Backspace:
            if (caret_ > 0) text_.erase(--caret_, 1);
            break;
        // Erasing at the very end is allowed and removes nothing.
        case Key::Delete: text_.erase(caret_, 1); break;
        case Key::Enter: Insert("\n"); break;
        case Key::Paste: Insert(Host::Current().Clipboard()); break;
        case Key::Left: caret_ -= caret_ > 0 ? 1 : 0; break;
        case Key::Right: caret_ += caret_ < text_.size() ? 1 : 0; break;
        case Key::Up: moveBy({0, -caretMark_.size.y}); break;
        case Key::Down: moveBy({0, caretMark_.size.y}); break;
        // The far step leaves y alone, so the search stays on the line and finds its outermost
        // index.
        case Key::Home: moveBy({-kFarSide, 0}); break;
        case Key::End: moveBy({kFarSide, 0}); break;
    }
}

void TextInput::Insert(std::string_view text) {
    std::u32string typed = DecodeUtf8(text);
    std::erase(typed, U'\r');
    text_.insert(caret_, typed);
    // Counts what is left after carriage returns are dropped, so the caret lands right behind the
    // insertion.
    caret_ += typed.size();
    composition_.clear();
}

void TextInput::Refresh() {
    // With "ab", the caret at 1 and "xy" being composed, this shows "axyb" and draws the caret at
    // 3, while text_ stays "ab".
    const std::u32string shown = std::u32string(text_).insert(caret_, composition_);
    // Must come before any CaretPoint call, which reads the label's layout.
    label_.text = EncodeUtf8(shown);
    placeholder_.SetActive(shown.empty());
    const Vec2 caret = CaretPoint(caret_ + composition_.size());
    caretMark_.position = {caret.x, -caret.y};
    // The height must be set before Reveal, since scrolling is limited by it. It is measured from
    // the end caret, as the layout has no line after a final line feed.
    view_.SetContentHeight(CaretPoint(shown.size()).y + caretMark_.size.y);
    view_.Reveal(caret.y, caret.y + caretMark_.size.y);
    if (focused_) Host::Current().SetTextInput(caretMark_.ScreenRect());
}

Vec2 TextInput::CaretPoint(std::size_t index) const {
    const std::vector<PlacedGlyph>& glyphs = label_.Block().glyphs;
    if (index < glyphs.size()) return glyphs[index].corner;
    if (glyphs.empty()) return {};
    const PlacedGlyph& last = glyphs.back();
    // After "a" and a line feed with lines of 18, the end caret is at {0, 18}.
    return last.code == U'\n' ? Vec2{0, last.corner.y + caretMark_.size.y}
                              : last.corner + Vec2{last.advance, 0};
}

// Compares the vertical distance first and the horizontal one only on a tie, so the nearest line
// wins however far away its characters are. The range includes the index after the last character,
// so it is not empty even without text.
std::size_t TextInput::IndexNearest(Vec2 point) const {
    return std::ranges::min(std::views::iota(std::size_t{0}, text_.size() + 1), {}, [&](std::size_t index) {
        const Vec2 away = CaretPoint(index) - point;
        return std::pair(std::abs(away.y), std::abs(away.x));
    });
}

}  // namespace quorvane
