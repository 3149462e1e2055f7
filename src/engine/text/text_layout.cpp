/*
 * Decodes or parses a text once, measures its characters, then breaks it into lines at smaller and
 * smaller sizes until it fits the box or reaches the smallest size. Advances and line widths are
 * multiples of the size, so a new size needs new breaks but no new measuring. Only the final lines
 * are turned into placed glyphs, one for each character and in text order, which lets a caller use
 * a character's index as a glyph index.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/text/rich_text.h"

namespace quorvane {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr float kTolerance = 0.01f;
constexpr float kShrinkStep = 0.5f;

// Holds the characters from begin up to, but not including, end. A line feed belongs to the line
// it closes.
struct Line {
    std::size_t begin;
    std::size_t end;
    float width;  ///< As a multiple of the text's size.
};

bool IsAnyOf(char32_t code, std::u32string_view set) { return set.find(code) != std::u32string_view::npos; }
// The full stop counts as a word character, so 3.14 holds together, while a/b may be split.
bool IsWordChar(char32_t code) { return code > U' ' && code < 0x7F && !IsAnyOf(code, U",;:/"); }

// Closing marks and spaces may not start a line, and opening marks may not end one. Otherwise only
// two word characters hold together, so Chinese characters part freely and a zero width space
// permits a break inside a word.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsAnyOf(after, U"，。、；：！？）》」』】”’…％%,.;:!?)] ")) return false;
    if (IsAnyOf(before, U"（《「『【“‘([")) return false;
    return !(IsWordChar(before) && IsWordChar(after));
}

/// The text with its characters' advances, which do not depend on the size.
class Paragraphs {
public:
    Paragraphs(std::string_view text, const TextStyle& style, GlyphMetrics& metrics) {
        if (style.richText) {
            chars = ParseRichText(text);
        } else {
            for (const char32_t code : DecodeUtf8(text)) chars.push_back({code});
        }
        for (const StyledChar& character : chars) {
            const bool unseen = character.code < U' ' || character.code == kZeroWidthSpace;
            advances.push_back(unseen ? 0 : metrics.Advance(style.font, character.code));
        }
    }

    [[nodiscard]] std::vector<Line> Break(float maxWidth) const {
        std::vector<Line> lines;
        // LineEnd returns at least begin + 1, so the loop ends. A line feed at the very end of the
        // text opens no further line.
        for (std::size_t begin = 0; begin < chars.size(); begin = lines.back().end) {
            const std::size_t end = LineEnd(begin, maxWidth);
            lines.push_back(
                {begin, end, std::accumulate(advances.data() + begin, advances.data() + end, 0.0f)});
        }
        return lines;
    }

    // Both lists have the same length and share their indices.
    std::vector<StyledChar> chars;
    std::vector<float> advances;

private:
    // Finds where the line that starts at `begin` ends. With advances of 0.5 and a limit of 2, "ab
    // cd" overflows at d and goes back to the break before c, giving "ab " and "cd". A word with
    // no break is cut at the character that overflows, and the first character is taken however
    // wide it is.
    [[nodiscard]] std::size_t LineEnd(std::size_t begin, float maxWidth) const {
        std::size_t lastBreak = begin;
        float width = 0;
        for (std::size_t i = begin; i < chars.size(); ++i) {
            if (chars[i].code == U'\n') return i + 1;
            if (i > begin && MayBreakBetween(chars[i - 1].code, chars[i].code)) lastBreak = i;
            width += advances[i];
            if (i > begin && width > maxWidth) return lastBreak > begin ? lastBreak : i;
        }
        return chars.size();
    }
};

Vec2 Extent(const std::vector<Line>& lines, float size) {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return Vec2{width, static_cast<float>(lines.size()) * kLineHeight} * size;
}

/// The leading above the first line and below the last may stick out of the box.
bool Fits(Vec2 extent, float size, Vec2 box) {
    // Two lines of size 10 have an extent of 24 but need only 22.
    const float inkHeight = extent.y - (kLineHeight - 1) * size;
    // Break may already fill a line up to one tolerance past the box; the second absorbs rounding
    // when the width is scaled back.
    return (box.x <= 0 || extent.x <= box.x + 2 * kTolerance) &&
           (box.y <= 0 || inkHeight <= box.y + kTolerance);
}

template <class Alignment>
float Offset(Alignment alignment, float room) {
    // Relies on the enumerators' order, 0 to 2: a room of 30 gives 0, 15 or 30. Negative room
    // moves centred text out evenly on both sides.
    return room * static_cast<float>(alignment) / 2;
}

PlacedGlyph Dress(const StyledChar& character, const TextStyle& style) {
    const bool tagged = character.color.has_value();
    Color color = character.color.value_or(style.color);
    // The shade applies to tag colours alone, never to the style's own colour.
    if (tagged && style.tagShade != nullptr) color = style.tagShade(color);
    return {.code = character.code,
            .color = color,
            .heavy = tagged || character.bold,
            .outlined = style.outline.a > 0 && (tagged || !style.outlineOnlyTagged)};
}

}  // namespace

bool IsBlank(char32_t code) {
    return code <= U' ' || code == kZeroWidthSpace || code == U'\u3000' || code == 0xA0;
}

TextBlock LayOutText(std::string_view text, const TextStyle& style, Vec2 box, GlyphMetrics& metrics) {
    const Paragraphs paragraphs(text, style, metrics);
    TextBlock block{.font = style.font, .size = style.size, .outline = style.outline};
    std::vector<Line> lines;
    while (true) {
        const bool wraps = style.wrap && box.x > 0;
        // The limit is divided by the size to match the advances. Without wrapping, only line
        // feeds end a line.
        lines =
            paragraphs.Break(wraps ? (box.x + kTolerance) / block.size : std::numeric_limits<float>::max());
        block.extent = Extent(lines, block.size);
        block.overflows = !Fits(block.extent, block.size, box);
        if (!block.overflows || block.size <= style.minSize) break;
        // The last step is cut to land on minSize exactly, where the loop ends even if the text
        // still overflows.
        block.size = std::max(style.minSize, block.size - kShrinkStep);
    }

    Vec2 pen{0, Offset(style.verticalAlign, box.y - block.extent.y)};
    for (const Line& line : lines) {
        pen.x = Offset(style.align, box.x - line.width * block.size);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            PlacedGlyph& glyph = block.glyphs.emplace_back(Dress(paragraphs.chars[i], style));
            glyph.corner = pen;
            glyph.advance = paragraphs.advances[i] * block.size;
            pen.x += glyph.advance;
        }
        pen.y += kLineHeight * block.size;
    }
    return block;
}

}  // namespace quorvane
