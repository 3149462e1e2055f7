/// Feeds deciphered JSON to both record readers. Each must refuse it and change nothing, or else the record
/// must write back, load again and play. Any other exception ends the process, which libFuzzer reports.
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "foundation/event_center.h"
#include "foundation/user_folder.h"
#include "gamedata/global_data_holder.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/records/file_utils.h"
#include "gamedata/records/game_record.h"
#include "gamedata/records/journey_record.h"
#include "gamedata/records/record_error.h"
#include "playtest/camp_play.h"
#include "playtest/game_run.h"
#include "playtest/player.h"

namespace quorvane::fuzz {
namespace {

using namespace playtest;

constexpr int kFps = 5;
/// Enough to finish the stop that a journey was saved at, or to begin its battle.
constexpr int kJourneyActs = 6;
/// The automatic player spends every point in one act, and a record may hold millions.
constexpr int kMaxSkillPoints = 20;

/// A game on a data folder of its own, with a new player in the camp.
class Game {
public:
    Game() { Launch(); }

    void Launch() {
        run_.emplace(RunOptions{.host = {.dataFolder = folder_.Path()}, .fps = kFps}, tally_);
        SignIn(*run_);
    }

    GameRun& Run() { return *run_; }

private:
    TemporaryFolder folder_;
    Tally tally_;
    std::optional<GameRun> run_;
};

void Visit(GameRun& run, std::string_view button, std::string_view panel) {
    run.Press(button);
    run.WaitFor(panel);
    run.Step();
    run.Press(fmt::format("{}/BtnClose", panel));
}

void PlayAccount(Game& game, std::string_view json) {
    FileUtils::SaveJsonToFile(GameRecordPath(GlobalDataHolder::GetInstance().UserId), json);
    game.Launch();
    Visit(game.Run(), "GamePanel/BtnMall", "MallPanel");
    Visit(game.Run(), "GamePanel/BtnDaily", "BoxPanel");
    Visit(game.Run(), "GamePanel/Figure0", "FigureDetailPanel");
}

void PlayJourney(Game& game, std::string_view /*json*/) {
    JourneyDataHolder& journey = JourneyDataHolder::GetInstance();
    for (const auto& role : journey.roleList) role->skillLeft = std::min(role->skillLeft, kMaxSkillPoints);
    // The player takes a success before the last page for a fault of the rules, but a record may claim one,
    // and the game settles it all the same.
    if (journey.currentMap != journey.maxMap) journey.journeySuccess = false;
    EventCenter::Broadcast(EventDefine::OpenGamePanel);
    Player player(game.Run());
    for (int act = 0; act < kJourneyActs; ++act) player.Act();
}

struct RecordKind {
    void (*load)(std::string_view json);
    std::string (*write)();
    void (*play)(Game& game, std::string_view json);
};

std::string WriteJourney() { return ObjectToJson::JourneyDataHolderToJson(JourneyDataHolder::GetInstance()); }

constexpr RecordKind kKinds[] = {
    {JsonToObject::LoadGameDataHolder, ObjectToJson::GameDataHolderToJson, PlayAccount},
    {JsonToObject::LoadJourneyDataHolder, WriteJourney, PlayJourney},
};

bool Accepts(const RecordKind& kind, std::string_view json) {
    const std::string before = kind.write();
    try {
        kind.load(json);
        return true;
    } catch (const RecordError&) {
        if (kind.write() != before) throw Fault("a refused record changed the game");
        return false;
    }
}

void CheckWritesBack(const RecordKind& kind) {
    const std::string written = kind.write();
    kind.load(written);
    if (kind.write() != written) throw Fault("a record changes when it is written and loaded again");
}

class RecordFuzzer {
public:
    ~RecordFuzzer() { fmt::print(stderr, "{} inputs were records, and were played\n", played_); }

    /// Answers whether the text is a record.
    bool Try(std::string_view json) {
        for (const RecordKind& kind : kKinds) {
            if (!game_) game_.emplace();
            if (!Accepts(kind, json)) continue;
            CheckWritesBack(kind);
            kind.play(*game_, json);
            game_.reset();
            ++played_;
            return true;
        }
        return false;
    }

private:
    /// Kept while records are refused, as a launch costs far more than a refusal.
    std::optional<Game> game_{std::in_place};
    int played_ = 0;
};

}  // namespace
}  // namespace quorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quorvane::fuzz::RecordFuzzer fuzzer;
    // Refused inputs stay out of the corpus, which they would swamp: their mutations are refused too.
    return fuzzer.Try({reinterpret_cast<const char*>(data), size}) ? 0 : -1;
}
