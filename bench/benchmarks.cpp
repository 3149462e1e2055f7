/// What a frame, a save and a whole journey cost, on the real scene with the automatic player.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <numeric>

#include "enemies/encounters/encounter_catalogue.h"
#include "foundation/event_center.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/records/journey_record.h"
#include "gamedata/records/security_util.h"
#include "gamedata/team_service.h"
#include "playtest/camp_play.h"
#include "playtest/game_run.h"
#include "playtest/player.h"

namespace quorvane::playtest {
namespace {

constexpr int kSpareRunes = 48;

/// The main thread's own time, which other work on the machine does not lengthen.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ResidentMebibytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Eight veterans on the map, wearing and carrying the best runes.
JourneyDataHolder& StartFullJourney(GameRun& run) {
    SignIn(run);
    MakeVeteran();
    const auto& roster = GameDataHolder::kFigureNames;
    TeamService::StartNewJourney(1, {roster.begin(), roster.begin() + JourneyDataHolder::kMaxPartySize});
    EventCenter::Broadcast(EventDefine::GenerateNewMap, NewJourneyType::NewJourney);
    JourneyDataHolder& journey = JourneyDataHolder::GetInstance();
    for (const auto& role : journey.roleList) {
        for (auto& rune : role->roleStatus.runeArray) rune = Rune::GetNewRune(Rune::kMaxQuality);
    }
    for (int i = 0; i < kSpareRunes; ++i)
        journey.unEquipedRunes.push_back(Rune::GetNewRune(Rune::kMaxQuality));
    return journey;
}

/// Fights the largest encounter to its end. A frame's time runs from the end of the one before, so it
/// includes the player's deciding; `finishFrame` is the part that the headless host leaves out.
void MeasureFullestBattle(benchmark::State& state, const std::function<void(GameRun&)>& finishFrame) {
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        Tally tally;
        GameRun run({}, tally);
        JourneyDataHolder& journey = StartFullJourney(run);
        journey.currentMap = 8;
        journey.enemyGroupId = std::ranges::max(AllEncounters(), {}, [](const Encounter& encounter) {
                                   return encounter.members.size();
                               }).id;
        run.host.Paint();
        double last = ThreadMilliseconds();
        run.afterStep = [&] {
            finishFrame(run);
            const double now = ThreadMilliseconds();
            times.push_back(now - std::exchange(last, now));
        };
        EventCenter::Broadcast(EventDefine::TownEventChoosed, MapGridType::NormalMonster);
        run.WaitFor("BattlePanel");
        Player(run).PlayUntil([&battle = *GameRun::Shown("BattlePanel")] { return !battle.IsShown(); });
    }
    std::ranges::sort(times);
    state.counters["frames"] = static_cast<double>(times.size());
    state.counters["mean_ms"] =
        std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["max_ms"] = times.back();
}

void BattleFrameBeforeDrawing(benchmark::State& state) {
    DrawList list;
    MeasureFullestBattle(state, [&list](GameRun&) { Scene::Current().Draw(list); });
}
BENCHMARK(BattleFrameBeforeDrawing)->Iterations(1)->Unit(benchmark::kMillisecond);

/// In software at 480 by 800, with no art but the map's rasterised beforehand.
void BattleFrameDrawn(benchmark::State& state) {
    MeasureFullestBattle(state, [](GameRun& run) { run.host.Paint(Pace::Smooth); });
}
BENCHMARK(BattleFrameDrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

void FullJourneyRecord(benchmark::State& state) {
    Tally tally;
    GameRun run({}, tally);
    const JourneyDataHolder& journey = StartFullJourney(run);
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(SecurityUtil::EncryptText(ObjectToJson::JourneyDataHolderToJson(journey)));
    }
}
BENCHMARK(FullJourneyRecord)->Unit(benchmark::kMillisecond);

/// Ten pages in each iteration. With an argument, every so many frames are drawn, which fills the caches.
void VeteranJourneys(benchmark::State& state) {
    Tally tally;
    GameRun run({}, tally);
    SignIn(run);
    MakeVeteran();
    int steps = 0;
    if (state.range(0) > 0) {
        run.afterStep = [&] {
            if (++steps % state.range(0) == 0) run.host.Paint();
        };
    }
    Player player(run, 1);
    for ([[maybe_unused]] auto iteration : state) {
        player.FinishJourney();
        state.counters["MiB_after_" + std::to_string(tally.journeys)] = ResidentMebibytes();
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(run.host.Frames()), benchmark::Counter::kIsRate);
}
BENCHMARK(VeteranJourneys)->Arg(0)->Arg(60)->Iterations(4)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quorvane::playtest
