/// UTF-8, and the tags of rich text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace quorvane {

/// A malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

struct StyledChar {
    char32_t code = 0;
    std::optional<Color> color;
    bool bold = false;
};

/// Reads nested <b> and <color=…> tags. Any other "<" is an ordinary character.
std::vector<StyledChar> ParseRichText(std::string_view text);

/// The text without its tags.
std::string PlainText(std::string_view richText);

}  // namespace quorvane
