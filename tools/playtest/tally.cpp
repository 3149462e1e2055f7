/*
 * Runs a piece of play, turns an exception from it into a count, and writes the counts as one JSON
 * object.
 */
#include "playtest/tally.h"

#include <fmt/format.h>

#include <cstdio>

namespace quorvane::playtest {

bool Tally::Attempt(std::string_view replay, const std::function<void()>& play) {
    try {
        play();
        return true;
    } catch (const std::exception& failure) {
        // A `Fault` or any other standard exception that is not a `Stall` counts as an error.
        const bool stalled = dynamic_cast<const Stall*>(&failure) != nullptr;
        ++(stalled ? stalls : errors);
        fmt::print(stderr, "{}: {}\n  replay: playtest {}\n", stalled ? "stall" : "error", failure.what(),
                   replay);
        return false;
    }
}

std::string Tally::ToJson(double seconds) const {
    // Placeholders are filled by position, so the arguments must follow the order of the keys.
    return fmt::format(
        R"({{"battles":{},"victories":{},"draws":{},"turns":{},"frames":{},"journeys":{},"won":{},)"
        R"("kills":{},"presses":{},"stalls":{},"errors":{},"seconds":{:.2f}}})",
        battles, victories, draws, turns, frames, journeys, won, kills, presses, stalls, errors, seconds);
}

}  // namespace quorvane::playtest
