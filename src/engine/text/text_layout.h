/// Breaks a text into lines and places its characters in a box.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace quorvane {

/// The height of a line, as a multiple of the text's size.
inline constexpr float kLineHeight = 1.2f;

class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;

    /// How far the character moves the pen, as a multiple of the text's size.
    virtual float Advance(Font font, char32_t code) = 0;
    virtual bool Has(Font font, char32_t code) = 0;
};

struct PlacedGlyph {
    char32_t code = 0;
    Vec2 corner;  ///< The upper left corner of its cell, from the box's upper left corner, y downward.
    float advance = 0;
    Color color;
    bool heavy = false;
    bool outlined = false;
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;  ///< One for each character, blanks and line feeds too.
    Font font = Font::Text;
    float size = 0;
    Color outline;
    Vec2 extent;
    bool overflows = false;  ///< It does not fit the box even at the smallest size.
};

/// Whether the character leaves no ink.
bool IsBlank(char32_t code);

/// A box side of 0 sets no limit: the text is then aligned about that edge.
TextBlock LayOutText(std::string_view text, const TextStyle& style, Vec2 box, GlyphMetrics& metrics);

}  // namespace quorvane
