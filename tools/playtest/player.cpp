/*
 * Plays the game by looking up the screen in front in a table of habits and doing what its habit
 * says. The constructor walks the scene once and keeps the nodes that the table names;
 * `FrontHabit` then picks the topmost shown one, `Act` carries its habit out, and `PlayUntil`
 * repeats that while watching for progress. Since the nodes are gathered once and kept as
 * pointers, the scene must be assembled before the player is made and must outlive it.
 */
#include "playtest/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "gamedata/journey_data_holder.h"
#include "playtest/battle_play.h"
#include "playtest/camp_play.h"
#include "playtest/game_run.h"
#include "playtest/journey_play.h"
#include "playtest/referee.h"

namespace quorvane::playtest {

/// What the player does when a screen lies in front.
struct Player::Habit {
    // Serves both as the node's name in the scene and as the first part of a button's path, as in
    // "ConfirmPanel/BtnCancel".
    std::string_view screen;
    void (*play)(GameRun&) = nullptr;
    /// Without `play`, the first of these that can be pressed is pressed.
    std::array<std::string_view, 3> buttons{"BtnClose"};
};

namespace {

constexpr double kPatience = 30;

/// For what closes on a press beside it.
void TapCorner(GameRun& run) { run.Tap({1, 1}); }
void Wait(GameRun& run) { run.Step(); }

// Has no `play`, because the camp needs the difficulty, which that signature cannot carry. `Act`
// treats it apart.
constexpr Player::Habit kCamp{"GamePanel"};
constexpr Player::Habit kDropdown{"DropdownList", TapCorner};
constexpr Player::Habit kAdvert{"AdvertCard", Wait};

// The order of the rows carries no meaning: rows are found by name, and what covers what comes
// from the scene.
constexpr Player::Habit kHabits[] = {
    {"GameStartPanel", SignIn},
    kCamp,
    {"JourneyStartPanel"},
    {"SelectFigurePanel"},
    {"FigureDetailPanel"},
    {"SkillEnhancementMask", TapCorner},
    {"LevelUpPanel"},
    {"BoxPanel"},
    {"TreasurePanel"},
    {"MallPanel"},
    {"GameConfigPanel"},
    {"ErrorReportPanel"},

    {"JourneyPanel", Travel},
    {"TownPanel", VisitTown},
    {"RuneShopPanel", VisitRuneShop},
    {"TavernPanel", VisitTavern},
    {"TrainPanel", VisitTrainer},
    {"JourneyEventPanel", TakeEvent},
    {"WayChoosePanel", ChooseRoad},
    {"JourneyResultPanel", Settle},
    {"JourneyBoxPanel"},
    {"TeamDetailPanel"},
    {"TeamRuneManagePanel"},
    {.screen = "RoleDetailPanel", .buttons = {"BtnRuneEquipClose", "BtnClose"}},
    {"RuneDetailPanel", TapCorner},
    {"TrainChoosePanel"},

    {"BattlePanel", Fight},
    {"BenchPanel", PickReserve},
    {"CharacterDetailPanel"},
    {"PropertyDetailPanel"},
    {"BuffDetailPanel"},
    {"ThreatPanel"},
    {.screen = "BattleResultPanel", .buttons = {"BtnContinue"}},
    {"TrophyPanel", CollectTrophy},

    {.screen = "ConfirmPanel", .buttons = {"BtnCancel", "BtnContinue"}},
};

/// Changes whenever the game has moved on.
auto Progress(const Tally& tally) {
    const JourneyDataHolder& journey = JourneyDataHolder::GetInstance();
    // Opening and closing popups changes none of these values, so a player caught in a circle of
    // popups still runs out of patience.
    return std::tuple(tally.turns, tally.journeys, journey.currentMap, journey.currentGridIndex,
                      journey.eventProcessing);
}

}  // namespace

Player::Player(GameRun& run, int difficulty)
    : run_(run), difficulty_(difficulty), adverts_(*Scene::Current().Root().Find("Adverts")) {
    CollectScreens(Scene::Current().Root());
}

// Visits a parent before its children and siblings in order, so a later entry lies higher in the
// picture. `FrontHabit` relies on this when it searches backwards.
void Player::CollectScreens(const Node& node) {
    const Habit* habit = std::ranges::find(kHabits, node.name, &Habit::screen);
    if (habit != std::end(kHabits)) screens_.push_back({&node, habit});
    for (const auto& child : node.Children()) CollectScreens(*child);
}

const Player::Habit& Player::FrontHabit() const {
    // These two are made when they open.
    if (Scene::Current().Root().Children().back()->name == kDropdown.screen) return kDropdown;
    if (!adverts_.Children().empty()) return kAdvert;
    for (const Screen& screen : screens_ | std::views::reverse) {
        if (screen.node->IsShown()) return *screen.habit;
    }
    static constexpr Habit kBetweenScreens{"nothing", Wait};
    return kBetweenScreens;
}

std::string_view Player::Front() const { return FrontHabit().screen; }

std::vector<std::string_view> Player::Screens() const {
    std::vector<std::string_view> names;
    for (const Screen& screen : screens_) names.push_back(screen.habit->screen);
    return names;
}

void Player::Act() {
    const Habit& habit = FrontHabit();
    if (habit.screen == kCamp.screen) return SetOut(run_, difficulty_);
    if (habit.play != nullptr) return habit.play(run_);
    for (const std::string_view button : habit.buttons) {
        // A habit with one button leaves the other places of the array empty, and those are
        // skipped.
        if (!button.empty() && run_.TryPress(fmt::format("{}/{}", habit.screen, button))) return;
    }
    // Nothing could be pressed, perhaps for now. A frame must pass, or the clock that `PlayUntil`
    // watches would stand still.
    run_.Step();
}

void Player::PlayUntil(const std::function<bool()>& done) {
    auto progress = Progress(run_.tally);
    double progressTime = Scene::Current().Time();
    while (!done()) {
        Act();
        // Any change restarts the clock. With the last progress at 100 seconds of scene time, the
        // stall is thrown once the time is past 130.
        if (const auto now = Progress(run_.tally); now != progress) {
            progress = now;
            progressTime = Scene::Current().Time();
            Referee::CheckBelongings();
        } else if (Scene::Current().Time() - progressTime > kPatience) {
            throw Stall(
                fmt::format("nothing moves, with {} in front (frame {})", Front(), run_.host.Frames()));
        }
    }
}

void Player::FinishJourney() {
    // `settled` is taken when the call is made: with 2 journeys behind it, the player goes on
    // until the count is above 2.
    PlayUntil([this, settled = run_.tally.journeys] {
        return run_.tally.journeys > settled && Front() == kCamp.screen;
    });
}

}  // namespace quorvane::playtest
