/// What follows the command on the command line.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::playtest {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A command takes what it knows, then calls `Finish`. Whatever is amiss throws `UsageError`.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    bool TakeFlag(std::string_view option);
    std::optional<std::string> TakeText(std::string_view option);
    std::optional<int> TakeNumber(std::string_view option, int min, int max = INT32_MAX);
    /// The first word that is left, once the options have been taken.
    std::string TakeOperand(std::string_view what);
    void Finish() const;

private:
    std::vector<std::string> words_;
};

}  // namespace quorvane::playtest
