/*
 * Converts between UTF-8 and code points, and turns tagged text into characters that carry their
 * own colour and weight. Decoding and parsing share TakeChar, which eats bytes from the front of a
 * view; the other Take helpers likewise move the view past what they accept. PlainText runs the
 * parser, keeps only the codes and encodes them again.
 */
#include "engine/text/rich_text.h"

#include <array>
#include <bit>
#include <charconv>

namespace quorvane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Takes one character off the front of a text that is not empty.
char32_t TakeChar(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    // The count of leading one bits is the length of the sequence, and the mask keeps the payload
    // below them. For E4 BD A0 the length is 3, so the code grows from 4 to 0x13D to 0x4F60.
    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, so the next call starts from it and a good
        // character after a cut sequence is not lost.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code > 0x10FFFF || surrogate ? kReplacement : code;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<Color> ParseColor(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, std::uint32_t>, 6> kNamed{{{"red", 0xFF0000},
                                                                                {"green", 0x00FF00},
                                                                                {"blue", 0x0000FF},
                                                                                {"yellow", 0xFFFF00},
                                                                                {"white", 0xFFFFFF},
                                                                                {"grey", 0x808080}}};
    for (const auto& [known, hex] : kNamed) {
        if (name == known) return Rgb(hex);
    }
    if (!TakePrefix(name, "#") || name.size() != 6) return std::nullopt;
    std::uint32_t hex = 0;
    const char* end = name.data() + name.size();
    // from_chars stops at the first character that is no hex digit, so only six digits bring it to
    // the end.
    return std::from_chars(name.data(), end, hex, 16).ptr == end ? std::optional(Rgb(hex)) : std::nullopt;
}

std::optional<Color> TakeColorTag(std::string_view& text) {
    // Works on a copy and moves `text` only once the colour is known. An unknown colour name thus
    // leaves the whole tag in place, to be read as ordinary characters.
    std::string_view rest = text;
    if (!TakePrefix(rest, "<color=")) return std::nullopt;
    const std::size_t end = rest.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    const std::optional<Color> color = ParseColor(rest.substr(0, end));
    if (color) text = rest.substr(end + 1);
    return color;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeChar(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr std::array<char32_t, 4> kLeads{0x00, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t code : text) {
        // One trailing byte for each limit reached: U+4F60 passes two, so its lead is 0xE0 | 4 and
        // two bytes of six bits follow.
        const int trailing = int{code >= 0x80} + int{code >= 0x800} + int{code >= 0x10000};
        encoded += static_cast<char>(kLeads.at(trailing) | code >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return encoded;
}

std::vector<StyledChar> ParseRichText(std::string_view text) {
    std::vector<StyledChar> parsed;
    std::vector<Color> colors;
    int boldDepth = 0;
    while (!text.empty()) {
        // Each condition consumes its tag when it matches, so the test for an open tag must stand
        // before TakePrefix. Colour and bold are tracked apart: they may overlap, and one left
        // open lasts to the end.
        if (const std::optional<Color> color = TakeColorTag(text)) {
            colors.push_back(*color);
        } else if (!colors.empty() && TakePrefix(text, "</color>")) {
            colors.pop_back();
        } else if (TakePrefix(text, "<b>")) {
            ++boldDepth;
        } else if (boldDepth > 0 && TakePrefix(text, "</b>")) {
            --boldDepth;
        } else {
            parsed.push_back({TakeChar(text), colors.empty() ? std::nullopt : std::optional(colors.back()),
                              boldDepth > 0});
        }
    }
    return parsed;
}

std::string PlainText(std::string_view richText) {
    std::u32string plain;
    for (const StyledChar& character : ParseRichText(richText)) plain += character.code;
    return EncodeUtf8(plain);
}

}  // namespace quorvane
