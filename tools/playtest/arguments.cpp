/*
 * Parses a command line by removing each word as it is understood. Callers take flags and options
 * first, then operands, and call `Finish` last, which rejects whatever remains.
 */
#include "playtest/arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace quorvane::playtest {

// Removes every copy, so a repeated flag counts once.
bool Arguments::TakeFlag(std::string_view option) { return std::erase(words_, option) > 0; }

std::optional<std::string> Arguments::TakeText(std::string_view option) {
    const auto found = std::ranges::find(words_, option);
    if (found == words_.end()) return std::nullopt;
    if (found + 1 == words_.end()) throw UsageError(fmt::format("{} needs a value", option));
    std::string value = *(found + 1);
    // Option and value go together: taking `--a` from `--a 5 b` leaves `b`.
    words_.erase(found, found + 2);
    return value;
}

std::optional<int> Arguments::TakeNumber(std::string_view option, int min, int max) {
    const std::optional<std::string> text = TakeText(option);
    if (!text) return std::nullopt;
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [parsed, error] = std::from_chars(text->data(), end, value);
    // The whole text must be a number: `12x` stops before the end and is refused, as are an empty
    // text and a value too large for an `int`.
    if (error != std::errc() || parsed != end || value < min || value > max) {
        throw UsageError(fmt::format("{} needs a number from {} to {}", option, min, max));
    }
    return value;
}

std::string Arguments::TakeOperand(std::string_view what) {
    // An option still in front counts as a missing operand, hence options are taken first.
    if (words_.empty() || words_.front().starts_with("--"))
        throw UsageError(fmt::format("{} is missing", what));
    std::string operand = words_.front();
    words_.erase(words_.begin());
    return operand;
}

void Arguments::Finish() const {
    if (!words_.empty()) throw UsageError("unknown argument " + words_.front());
}

}  // namespace quorvane::playtest
