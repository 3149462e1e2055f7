/*
 * Checks the parsing of colour and bold tags, the breaking of lines and the shrinking of text to
 * its box. Fixed glyph widths stand in for a real font, so the expected breaks can be counted by
 * hand.
 */
#include <gtest/gtest.h>

#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace quorvane {
namespace {

/// Chinese characters are one em wide, and ASCII half of that.
class EvenMetrics final : public GlyphMetrics {
public:
    float Advance(Font /*font*/, char32_t code) override { return code < 0x80 ? 0.5f : 1; }
    bool Has(Font /*font*/, char32_t /*code*/) override { return true; }
};

TextBlock LayOut(std::string_view text, const TextStyle& style, Vec2 box) {
    EvenMetrics metrics;
    return LayOutText(text, style, box, metrics);
}

// A glyph lower than the one before it begins a new line and gets a bar in front; a line feed
// stays among the glyphs.
std::string WithLineMarks(const TextBlock& block) {
    std::u32string marked;
    for (std::size_t i = 0; i < block.glyphs.size(); ++i) {
        if (i > 0 && block.glyphs[i].corner.y > block.glyphs[i - 1].corner.y) marked += U'|';
        marked += block.glyphs[i].code;
    }
    return EncodeUtf8(marked);
}

TEST(RichText, TagsNestAndAnythingElseIsLiteral) {
    const auto parsed = ParseRichText("<color=red>甲<b><color=#26ED12>乙</color>丙</b></color>丁");
    ASSERT_EQ(parsed.size(), 4U);
    EXPECT_EQ(parsed[1].color, Rgb(0x26ED12));
    // Closing the inner colour brings back the red around it, while bold goes on.
    EXPECT_EQ(parsed[2].color, Rgb(0xFF0000));
    EXPECT_TRUE(parsed[2].bold);
    EXPECT_FALSE(parsed[3].color || parsed[3].bold);

    for (const char* literal : {"生命<30%", "<color=pink>甲</color>", "</b>", "<color=#12", "<i>"}) {
        EXPECT_EQ(PlainText(literal), literal);
    }
    // Two bytes of a three-byte character decode to a single replacement character.
    EXPECT_EQ(DecodeUtf8("a\xE4\xB8"), U"a\uFFFD");
}

TEST(TextLayout, BreaksLinesAsChineseDoes) {
    const struct {
        const char* what;
        const char* text;
        const char* lines;
    } kCases[] = {
        {"between any two characters", "一二三四五六", "一二三四|五六"},
        {"no line starts with closing punctuation", "一二三四，五", "一二三|四，五"},
        {"no line ends with an opening bracket", "一二三（四）", "一二三|（四）"},
        {"a number stays whole", "一二三150%", "一二三|150%"},
        {"a word longer than the line is cut", "abcdefghij", "abcdefgh|ij"},
        {"a zero-width space takes no room", "一二\u200B三四", "一二\u200B三四"},
        {"a line feed", "一\n二", "一\n|二"},
    };
    for (const auto& test : kCases) {
        // At size 20 a line of 80 holds four Chinese characters or eight ASCII ones. In the second
        // case the comma would be the fifth, so 四 moves down with it.
        EXPECT_EQ(WithLineMarks(LayOut(test.text, {.size = 20}, {80, 0})), test.lines) << test.what;
    }
}

TEST(TextLayout, ShrinksToFitButNoFurtherThanItsBound) {
    const TextStyle style = TextStyle{.size = 20}.OneLine();
    EXPECT_EQ(LayOut("一二三四", style, {80, 20}).size, 20);
    // Five characters need 100 at size 20 and just 80 at size 16. Eight would need size 10, which
    // is below the bound, so they overflow.
    const TextBlock shrunk = LayOut("一二三四五", style, {80, 20});
    EXPECT_EQ(shrunk.size, 16);
    EXPECT_FALSE(shrunk.overflows);
    const TextBlock tooLong = LayOut("一二三四五六七八", style, {80, 20});
    EXPECT_EQ(tooLong.size, kSmallestText);
    EXPECT_TRUE(tooLong.overflows);
}

}  // namespace
}  // namespace quorvane
