/*
 * Runs the game on a headless host and turns its logged errors into exceptions. A listener gathers
 * the messages, and Check throws the first of them after a step, press, tap or drag, or else runs
 * afterStep. Waiting is made of steps, so errors surface there too, and its limit is measured in
 * the scene's time.
 */
#include "playtest/game_run.h"

#include <fmt/format.h>

#include "app/assemble.h"
#include "engine/log.h"
#include "engine/run_state.h"
#include "look/game_assets.h"
#include "playtest/referee.h"

namespace quorvane::playtest {
namespace {

constexpr double kPatience = 30;

// Built on first use and shared by every launch in the process.
const AssetStore& Assets() {
    static const GameAssets assets;
    return assets;
}

}  // namespace

GameRun::GameRun(const RunOptions& options, Tally& counts)
    : host(Assets(), options.host),
      tally(counts),
      frameTime_(1.0f / static_cast<float>(options.fps)),
      random_(~options.host.seed) {
    // Connected before the scene is assembled, so errors logged during assembly are kept. They are
    // thrown by the first Check, not by the constructor.
    LogMessageReceived().Connect(*this, [this](const std::string& message, const std::string&, LogType type) {
        if (type != LogType::Log && type != LogType::Warning) errors_.push_back(message);
    });
    AssembleScene();
    referee_ = &Scene::Current().Root().Attach<Referee>(tally);
}

// The scene goes while the log still has its listener.
GameRun::~GameRun() { EndRun(); }

void GameRun::Check() {
    // The list is not emptied, so once an error is logged each later check throws again.
    if (!errors_.empty()) throw Fault(fmt::format("{} (frame {})", errors_.front(), host.Frames()));
    if (afterStep) afterStep();
}

void GameRun::Step(float deltaTime) {
    host.Step(deltaTime);
    Check();
}

void GameRun::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    const double deadline = Scene::Current().Time() + kPatience;
    while (!condition()) {
        if (Scene::Current().Time() > deadline) throw Stall(fmt::format("waited in vain for {}", what));
        Step();
    }
}

void GameRun::WaitFor(std::string_view path) {
    WaitUntil(path, [path] { return IsShown(path); });
}

bool GameRun::TryPress(const Node& node) {
    if (!node.interactable || !host.TryPress(node)) return false;
    Check();
    return true;
}

bool GameRun::TryPress(std::string_view path) {
    const Node* node = Shown(path);
    return node != nullptr && TryPress(*node);
}

void GameRun::Press(std::string_view path) {
    if (TryPress(path)) return;
    throw Fault(fmt::format("{} {} (frame {})", path, IsShown(path) ? "cannot be pressed" : "is not shown",
                            host.Frames()));
}

void GameRun::Tap(Vec2 point) {
    host.Tap(point);
    Check();
}

void GameRun::Drag(Vec2 from, Vec2 to) {
    host.Drag(from, to);
    Check();
}

void GameRun::Agree() {
    // The question may be absent, which is no fault. The notices are then pressed until none is
    // left.
    TryPress("ConfirmPanel/BtnConfirm");
    while (TryPress("ConfirmPanel/BtnContinue")) continue;
}

void GameRun::WatchAdvert() {
    // Gives the advert a frame to appear; otherwise the wait could end before the card is shown.
    Step();
    WaitUntil("the end of an advert", [] { return !IsShown("AdvertCard"); });
    Step();
}

int GameRun::BattleTurns() const { return referee_->BattleTurns(); }

}  // namespace quorvane::playtest
