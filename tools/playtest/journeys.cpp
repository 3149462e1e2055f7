/// The command that plays whole journeys, from the title to settlement and the camp.
#include <fmt/format.h>

#include "gamedata/journey_data_holder.h"
#include "playtest/camp_play.h"
#include "playtest/commands.h"
#include "playtest/player.h"
#include "playtest/relaunch.h"

namespace quorvane::playtest {
namespace {

// The options of the command, with their defaults. CommandLine turns them back into text, so that
// an attempt can be named by the command that repeats it.
struct Settings {
    explicit Settings(Arguments& arguments)
        : seed(arguments.TakeNumber("--seed", 0).value_or(1)),
          count(arguments.TakeNumber("--count", 1).value_or(1)),
          account(arguments.TakeText("--account").value_or("fresh")),
          difficulty(
              arguments.TakeNumber("--difficulty", 1, JourneyDataHolder::kMaxJourneyLevel).value_or(0)),
          data(arguments.TakeText("--data").value_or("")),
          relaunch(arguments.TakeFlag("--relaunch")),
          mustWin(arguments.TakeFlag("--must-win")),
          fps(arguments.TakeNumber("--fps", 1).value_or(RunOptions::kDefaultFps)) {
        // Comes after all the options have been taken, so that what remains is known to be left
        // over.
        arguments.Finish();
        if (account != "fresh" && account != "veteran") throw UsageError("--account is fresh or veteran");
    }

    // With the defaults this gives "journeys --seed 1 --count 1 --account fresh --fps 60".
    // Difficulty and data are added only when they were set.
    [[nodiscard]] std::string CommandLine() const {
        std::string line =
            fmt::format("journeys --seed {} --count {} --account {} --fps {}", seed, count, account, fps);
        if (difficulty > 0) line += fmt::format(" --difficulty {}", difficulty);
        if (!data.empty()) line += " --data " + data;
        return line + (relaunch ? " --relaunch" : "") + (mustWin ? " --must-win" : "");
    }

    std::uint64_t seed;
    int count;
    std::string account;
    int difficulty;  ///< 0 for the highest that is open.
    std::string data;
    bool relaunch;
    bool mustWin;
    int fps;
};

/// Plays all the journeys on one account.
void PlayAccount(const Settings& settings, Tally& tally) {
    // The tally may already hold other accounts' journeys, so this copy marks where the account
    // begins.
    const Tally before = tally;
    const auto play = [&](GameRun& run) {
        if (settings.account == "veteran") MakeVeteran();
        UnlockDifficulty(settings.difficulty);
        Player player(run, settings.difficulty);
        // Progress is read from the tally and not from a local counter, so a second call of play
        // goes on where the first stopped. With 5 journeys before and a count of 2, it ends at 7.
        while (run.tally.journeys < before.journeys + settings.count) {
            player.FinishJourney();
            SpendLoot(run);
        }
    };
    const RunOptions options{.host = {.seed = settings.seed, .dataFolder = settings.data},
                             .fps = settings.fps};
    if (settings.relaunch) {
        PlayThroughKills(options, tally, play);
    } else {
        GameRun run(options, tally);
        SignIn(run);
        play(run);
    }
    // Each of the requested journeys must have been won: with 4 wins before and a count of 3, the
    // tally has to reach 7.
    if (settings.mustWin && tally.won < before.won + settings.count) throw Fault("a journey was lost");
}

}  // namespace

void RunJourneys(Arguments& arguments, Tally& tally) {
    Settings settings(arguments);
    // Without a data folder every journey has its own account and seed, so that one can be replayed alone.
    const int accounts = settings.data.empty() ? std::exchange(settings.count, 1) : 1;
    // Without a data folder, a count of 3 from seed 1 becomes three attempts of one journey each,
    // with seeds 1, 2 and 3. With a folder it is a single attempt of three journeys on seed 1.
    for (int account = 0; account < accounts; ++account, ++settings.seed) {
        tally.Attempt(settings.CommandLine(), [&] { PlayAccount(settings, tally); });
    }
}

}  // namespace quorvane::playtest
