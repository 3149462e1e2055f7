/// The automatic player: it plays the real scene on the headless host, by pointer events alone.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "playtest/commands.h"

namespace quorvane::playtest {
namespace {

constexpr int kExitUsage = 2;

// One row of the table that both the lookup and the usage text read. `options` is merely printed;
// the parsing is left to `run`, so an option added there must be written here as well.
struct Command {
    std::string_view name;
    std::string_view options;
    std::string_view purpose;
    void (*run)(Arguments&, Tally&);
};

constexpr Command kCommands[] = {
    {"encounters", "[--seeds N] [--seed S] [--encounter ID] [--fps F]",
     "Fights every encounter N times, with random parties.", RunEncounters},
    {"journeys",
     "[--seed S] [--count N] [--account fresh|veteran] [--difficulty D] [--data DIR] [--relaunch]\n"
     "                    [--must-win] [--fps F]",
     "Plays N journeys from the title to settlement. With --relaunch the game is killed at random moments.",
     RunJourneys},
    {"monkey", "[--seed S] [--presses N]", "Presses and drags at random, then finishes the journey sensibly.",
     RunMonkey},
    {"gallery", "DIR [--size WxH]", "Pictures every screen, and fails on what cannot be read or pressed.",
     RunGallery},
    {"sheets", "DIR", "Draws all figures, their frames and all icons on three sheets.", RunSheets},
};

// Writes to stderr and answers 2, so that a caller can tell a wrong command line from
// EXIT_FAILURE, which a failed run gives.
int PrintUsage(std::string_view problem) {
    fmt::print(stderr, "playtest: {}\n\n", problem);
    for (const Command& command : kCommands) {
        fmt::print(stderr, "  playtest {} {}\n      {}\n", command.name, command.options, command.purpose);
    }
    return kExitUsage;
}

// Catches UsageError alone, whether the lookup throws it or the command does. No tally is printed
// then, since the usage text takes its place.
int Run(Arguments arguments) {
    const auto start = std::chrono::steady_clock::now();
    Tally tally;
    try {
        const std::string name = arguments.TakeOperand("the command");
        const Command* command = std::ranges::find(kCommands, name, &Command::name);
        // An unknown name makes `find` answer the end of the table, which must be ruled out before
        // `command` is dereferenced.
        if (command == std::end(kCommands)) throw UsageError("unknown command " + name);
        command->run(arguments, tally);
    } catch (const UsageError& error) {
        return PrintUsage(error.what());
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    // The tally goes to stdout and the usage text to stderr, so a script can read the JSON by
    // itself.
    fmt::print("{}\n", tally.ToJson(seconds.count()));
    return tally.Passed() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace quorvane::playtest

int main(int argc, char** argv) {
    return quorvane::playtest::Run(quorvane::playtest::Arguments({argv + 1, argv + argc}));
}
