/// One launch of the whole game on the headless host, watched for errors, with the hands that press it.
#pragma once

#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/headless/headless_host.h"
#include "playtest/tally.h"

namespace quorvane::playtest {

class Referee;

struct RunOptions {
    static constexpr int kDefaultFps = 60;

    HeadlessOptions host;
    /// Of the frames in which the player waits. Fewer make a run shorter.
    int fps = kDefaultFps;
};

/// Whatever lets a frame pass throws `Fault` once the game has logged an error or broken a rule.
/// Paths are those of `Node::FindShown`.
class GameRun : public Tracked {
public:
    /// Stands at the title.
    GameRun(const RunOptions& options, Tally& counts);
    ~GameRun();

    void Step() { Step(frameTime_); }
    void Step(float deltaTime);
    /// Throws `Stall` if that takes half a minute of game time.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition);
    void WaitFor(std::string_view path);

    static Node* Shown(std::string_view path) { return Scene::Current().Root().FindShown(path); }
    static bool IsShown(std::string_view path) { return Shown(path) != nullptr; }

    /// Presses the object if a player could, and answers whether it did.
    bool TryPress(const Node& node);
    bool TryPress(std::string_view path);
    /// Throws `Fault` when the object is not shown, or is covered.
    void Press(std::string_view path);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    /// Says yes to the open question, and dismisses the notices that follow.
    void Agree();
    /// Sits through the advert that a press has just asked for, if one plays.
    void WatchAdvert();

    /// The player's own draws, from [min, max); the game's generators are left alone.
    int Draw(int min, int max) {
        return min + static_cast<int>(random_() % static_cast<unsigned>(max - min));
    }
    float DrawShare() { return static_cast<float>(Draw(0, kShares)) / kShares; }
    bool Chance(int percent) { return Draw(0, 100) < percent; }
    template <class Items>
    auto Pick(const Items& items) {
        return *std::next(std::begin(items), Draw(0, static_cast<int>(std::size(items))));
    }

    /// Turns begun since the battle was last deployed.
    [[nodiscard]] int BattleTurns() const;

    HeadlessHost host;
    Tally& tally;
    /// Runs after every frame that went well, the two of a press counting as one.
    std::function<void()> afterStep;

private:
    static constexpr int kShares = 1 << 16;

    void Check();

    float frameTime_;
    std::mt19937_64 random_;
    std::vector<std::string> errors_;
    const Referee* referee_;
};

}  // namespace quorvane::playtest
