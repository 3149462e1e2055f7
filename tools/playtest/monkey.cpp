/// The command that presses and drags at random, and then asks the sensible player to finish the journey.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/headless/temporary_folder.h"
#include "gamedata/game_data_holder.h"
#include "playtest/camp_play.h"
#include "playtest/commands.h"
#include "playtest/game_run.h"
#include "playtest/player.h"
#include "playtest/referee.h"

namespace quorvane::playtest {
namespace {

/// Each account has its own seed, so that a failure can be replayed alone.
constexpr int kPressesPerAccount = 5000;
constexpr int kLongestSpree = 100;
constexpr int kQuitChance = 10;
/// The player waits for most frames at this rate; only the monkey's own are uneven.
constexpr int kFps = 10;
constexpr std::array kFrameTimes{0.0f, 0.001f, 0.016f, 0.016f, 0.016f, 0.033f, 0.05f, 0.1f, 0.33f};
constexpr std::array kHeights{800, 960, 1067};

/// The screens that sensible play leads to. The popups are the monkey's to open.
constexpr std::array<std::string_view, 13> kStartingScreens{
    "GamePanel",         "JourneyPanel",      "TownPanel",         "RuneShopPanel", "TavernPanel",
    "TrainPanel",        "JourneyEventPanel", "WayChoosePanel",    "BattlePanel",   "BenchPanel",
    "BattleResultPanel", "TrophyPanel",       "JourneyResultPanel"};
/// These throw a journey away, so the monkey seldom looks for them. It still hits them by chance.
constexpr std::array<std::string_view, 4> kDrasticButtons{"BtnGiveUp", "BtnEndJourney", "BtnDelete",
                                                          "BtnReturn"};

void CollectTargets(const Node& node, std::vector<const Node*>& targets) {
    if (node.onClick || node.onPress) targets.push_back(&node);
    for (const auto& child : node.Children()) {
        if (child->IsShown()) CollectTargets(*child, targets);
    }
}

class Monkey {
public:
    explicit Monkey(GameRun& run) : run_(run) {}

    void Gesture() {
        ++run_.tally.presses;
        Vec2 point = run_.Chance(75) ? PointOnButton() : PointAnywhere();
        run_.host.Post(PointerPressed{point});
        LetFramesPass();
        for (int moves = run_.Chance(15) ? run_.Draw(1, 5) : 0; moves > 0; --moves) {
            point = PointAnywhere();
            run_.host.Post(PointerMoved{point});
            LetFramesPass();
        }
        run_.host.Post(PointerReleased{point});
        if (run_.Chance(3)) run_.host.Post(WheelTurned{static_cast<float>(run_.Draw(-3, 4))});
        if (run_.Chance(3)) run_.host.Post(KeyboardEvent(TextTyped{"猴a"}));
        LetFramesPass();
        Referee::CheckBelongings();
    }

private:
    /// Often none, so that several events share a frame.
    void LetFramesPass() {
        for (int frames = run_.Draw(0, run_.Chance(10) ? 20 : 3); frames > 0; --frames)
            run_.Step(run_.Pick(kFrameTimes));
    }

    Vec2 PointIn(const Rect& rect) {
        const float x = run_.DrawShare();
        const float y = run_.DrawShare();
        return rect.At({x, y});
    }

    Vec2 PointAnywhere() { return PointIn(Scene::Current().Root().ScreenRect()); }

    /// Prefers a button that lies open, but may hit the place of a covered one.
    Vec2 PointOnButton() {
        constexpr int kTries = 12;
        std::vector<const Node*> targets;
        CollectTargets(Scene::Current().Root(), targets);
        Vec2 point = PointAnywhere();
        for (int tries = 0; tries < kTries && !targets.empty(); ++tries) {
            const Node* target = run_.Pick(targets);
            if (std::ranges::count(kDrasticButtons, target->name) > 0 && run_.Chance(85)) continue;
            point = PointIn(target->ScreenRect());
            const std::vector<Node*> hit = Scene::Current().TargetsAt(point);
            if (!hit.empty() && hit.front() == target) break;
        }
        return point;
    }

    GameRun& run_;
};

/// Plays on to a screen drawn at random, or for a random while if that comes first.
void PlayToRandomMoment(GameRun& run, Player& player) {
    constexpr int kMostActs = 10000;
    const std::string_view screen = run.Pick(kStartingScreens);
    int actsLeft = run.Draw(0, run.Chance(70) ? kMostActs : kMostActs / 100);
    player.PlayUntil([&] { return actsLeft-- == 0 || player.Front() == screen; });
}

void BecomeRichVeteran(GameRun& run) {
    constexpr int kMostDiamonds = 2000;
    SignIn(run);
    GameDataHolder::GetInstance().diamond = run.Draw(0, kMostDiamonds);
    MakeVeteran();
}

/// Answers false if the game is to be closed where the monkey has left it, before the last press is made.
bool AlternateUntil(GameRun& run, std::int64_t lastPress) {
    Monkey monkey(run);
    Player player(run);
    while (run.tally.presses < lastPress) {
        for (int left = run.Draw(1, kLongestSpree); left > 0 && run.tally.presses < lastPress; --left)
            monkey.Gesture();
        run.Step();
        if (run.Chance(kQuitChance)) return false;
        PlayToRandomMoment(run, player);
    }
    player.FinishJourney();
    return true;
}

/// The game is closed and launched again now and then, so whatever the monkey made it save must load.
void Rampage(std::uint64_t seed, int presses, Tally& tally) {
    const TemporaryFolder folder;
    const std::int64_t lastPress = tally.presses + presses;
    std::mt19937_64 seeds(seed);
    for (bool firstLaunch = true;; firstLaunch = false) {
        const HeadlessOptions host{
            .seed = seeds(), .height = kHeights.at(seed % kHeights.size()), .dataFolder = folder.Path()};
        GameRun run({.host = host, .fps = kFps}, tally);
        if (firstLaunch && run.Chance(50)) BecomeRichVeteran(run);
        if (AlternateUntil(run, lastPress)) return;
    }
}

}  // namespace

void RunMonkey(Arguments& arguments, Tally& tally) {
    std::uint64_t seed = arguments.TakeNumber("--seed", 0).value_or(1);
    const int presses = arguments.TakeNumber("--presses", 1).value_or(kPressesPerAccount);
    arguments.Finish();

    for (int left = presses; left > 0; left -= kPressesPerAccount, ++seed) {
        const int share = std::min(left, kPressesPerAccount);
        tally.Attempt(fmt::format("monkey --seed {} --presses {}", seed, share),
                      [&] { Rampage(seed, share, tally); });
    }
}

}  // namespace quorvane::playtest
