#include "playtest/relaunch.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "engine/headless/temporary_folder.h"
#include "engine/run_state.h"
#include "gamedata/game_data_holder.h"
#include "gamedata/journey_data_holder.h"
#include "playtest/camp_play.h"

namespace quorvane::playtest {
namespace {

constexpr float kLongestLife = 600;  ///< In seconds of game time.
constexpr int kMostSaves = 20;

/// All that the account holds. Every change of it is saved in the frame that makes it.
struct Wealth {
    int diamonds = 0;
    int teamLevel = 0;
    int bestDifficulty = 0;
    std::array<std::array<int, 2>, GameDataHolder::kFigureNames.size()> heroLevelsAndPieces{};

    bool operator==(const Wealth&) const = default;
};

/// What a journey has reached at the end of a stop, where it is saved. None of it ever falls.
using Reach = std::array<int, 5>;

/// What a process leaves to the next, in memory that outlives it.
struct Legacy {
    Tally tally;
    Wealth wealth;
    Reach reach{};
    bool stalled = false;
    std::array<char, 512> failure{};
};

struct Doom {
    int savesLeft = -1;  ///< Below 0, no save is fatal.
};

Wealth CurrentWealth() {
    const GameDataHolder& account = GameDataHolder::GetInstance();
    Wealth wealth{account.diamond, account.teamLevel, account.maxJourneyLevel};
    for (std::size_t i = 0; const auto& hero : account.GetAvailableFigures())
        wealth.heroLevelsAndPieces.at(i++) = {hero->level, hero->piece};
    return wealth;
}

Reach CurrentReach() {
    const JourneyDataHolder& journey = JourneyDataHolder::GetInstance();
    if (journey.maxMap == 0) return {};
    return {journey.currentMap, journey.level, static_cast<int>(journey.roleList.size()),
            journey.diamondCount, journey.killedBoss};
}

void CheckNothingLost(const Legacy& legacy) {
    if (legacy.wealth != Wealth{} && legacy.wealth != CurrentWealth())
        throw Fault("the account is not as it was before the kill");
    if (!std::ranges::equal(legacy.reach, CurrentReach(), std::less_equal()))
        throw Fault("the journey has lost what it had saved");
}

void Live(const RunOptions& options, Legacy& legacy, const std::function<void(GameRun&)>& play) {
    GameRun run(options, legacy.tally);
    const bool diesSaving = run.Chance(50);
    if (diesSaving) RunState<Doom>().savesLeft = run.Draw(0, kMostSaves);
    const float lifetime = kLongestLife * run.DrawShare();

    SignIn(run);
    CheckNothingLost(legacy);
    run.afterStep = [&, &journey = JourneyDataHolder::GetInstance()] {
        legacy.wealth = CurrentWealth();
        if (!journey.eventProcessing) legacy.reach = CurrentReach();
        if (!diesSaving && Scene::Current().Time() > lifetime) std::raise(SIGKILL);
    };
    play(run);
}

/// Answers how the process ended, as `waitpid` tells it.
int LiveInOwnProcess(const RunOptions& options, Legacy& legacy, const std::function<void(GameRun&)>& play) {
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        try {
            Live(options, legacy, play);
        } catch (const std::exception& failure) {
            legacy.stalled = dynamic_cast<const Stall*>(&failure) != nullptr;
            std::string_view(failure.what()).copy(legacy.failure.data(), legacy.failure.size() - 1);
            std::_Exit(EXIT_FAILURE);
        }
        std::_Exit(EXIT_SUCCESS);
    }
    int status = 0;
    if (waitpid(child, &status, 0) < 0) throw std::system_error(errno, std::generic_category(), "waitpid");
    return status;
}

std::shared_ptr<Legacy> MakeSharedLegacy() {
    void* memory = mmap(nullptr, sizeof(Legacy), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    return {new (memory) Legacy, [](Legacy* legacy) { munmap(legacy, sizeof(Legacy)); }};
}

}  // namespace

void PlayThroughKills(RunOptions options, Tally& tally, const std::function<void(GameRun&)>& play) {
    std::optional<TemporaryFolder> folder;
    if (options.host.dataFolder.empty()) options.host.dataFolder = folder.emplace().Path();
    const std::shared_ptr<Legacy> legacy = MakeSharedLegacy();
    legacy->tally = tally;

    std::mt19937_64 seeds(options.host.seed);
    int status = 0;
    while (true) {
        options.host.seed = seeds();
        status = LiveInOwnProcess(options, *legacy, play);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) break;
        ++legacy->tally.kills;
    }
    tally = legacy->tally;
    if (legacy->stalled) throw Stall(legacy->failure.data());
    if (legacy->failure.front() != '\0') throw Fault(legacy->failure.data());
    if (status != 0) throw Fault(fmt::format("the game crashed, with the wait status {}", status));
}

/// The linker sends the game's `fsync` here. The fatal save is cut off half written. The others need not wait
/// for the disk, since what a killed process has written survives it.
extern "C" int __wrap_fsync(int file) {  // NOLINT(*-reserved-identifier)
    int& savesLeft = RunState<Doom>().savesLeft;
    if (savesLeft < 0) return 0;
    if (savesLeft-- > 0) return 0;
    if (ftruncate(file, lseek(file, 0, SEEK_CUR) / 2) != 0) return -1;
    return std::raise(SIGKILL);
}

}  // namespace quorvane::playtest
