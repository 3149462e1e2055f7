/// How a text looks and sits in its rectangle.
#pragma once

#include "engine/assets.h"
#include "engine/geometry.h"

namespace quorvane {

inline constexpr float kSmallestText = 11;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Adjust one in a chain, as in `style.Sized(18).Left().Top()`.
struct TextStyle {
    float size = 15;
    float minSize = kSmallestText;  ///< A text that does not fit shrinks from `size` down to this.
    Color color;
    Color outline = kTransparent;
    bool outlineOnlyTagged = false;      ///< Only runs inside a colour tag wear the outline.
    Color (*tagShade)(Color) = nullptr;  ///< Maps a tag's colour to a shade that can be read.
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    bool richText = true;
    Font font = Font::Text;

    friend constexpr bool operator==(const TextStyle&, const TextStyle&) = default;

    // Stands before its users, or clang cannot evaluate them at compile time.
    template <class T>
    [[nodiscard]] constexpr TextStyle With(T TextStyle::*member, T value) const {
        TextStyle changed = *this;
        changed.*member = value;
        return changed;
    }
    [[nodiscard]] constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    [[nodiscard]] constexpr TextStyle NoSmallerThan(float value) const {
        return With(&TextStyle::minSize, value);
    }
    [[nodiscard]] constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    [[nodiscard]] constexpr TextStyle Left() const { return With(&TextStyle::align, Align::Left); }
    [[nodiscard]] constexpr TextStyle Right() const { return With(&TextStyle::align, Align::Right); }
    [[nodiscard]] constexpr TextStyle Top() const {
        return With(&TextStyle::verticalAlign, VerticalAlign::Top);
    }
    [[nodiscard]] constexpr TextStyle OneLine() const { return With(&TextStyle::wrap, false); }
};

}  // namespace quorvane
