/// What a command has played and found, and the two ways in which play fails.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvane::playtest {

/// The game broke a rule, or logged an error.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game no longer goes on.
class Stall : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plain numbers, so that two processes can share one.
struct Tally {
    std::int64_t battles = 0;
    std::int64_t victories = 0;
    std::int64_t draws = 0;
    std::int64_t turns = 0;
    std::int64_t frames = 0;
    std::int64_t journeys = 0;
    std::int64_t won = 0;  ///< Journeys that ended in success.
    std::int64_t kills = 0;
    std::int64_t presses = 0;  ///< The monkey's.
    std::int64_t stalls = 0;
    std::int64_t errors = 0;

    /// Runs `play`. If it throws, counts that, and prints it with the arguments that replay it.
    bool Attempt(std::string_view replay, const std::function<void()>& play);

    [[nodiscard]] bool Passed() const { return stalls == 0 && errors == 0; }
    [[nodiscard]] std::string ToJson(double seconds) const;
};

}  // namespace quorvane::playtest
