/// The sensible player. It keeps no plan: it looks at what lies in front, so it can take over at any moment.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace quorvane {
class Node;
}

namespace quorvane::playtest {

class GameRun;

class Player {
public:
    /// New journeys are of that difficulty; with 0, of the highest that is open.
    explicit Player(GameRun& run, int difficulty = 0);

    /// The name of the topmost open screen or popup.
    [[nodiscard]] std::string_view Front() const;
    /// The names that `Front` may give in this scene, from the bottom of the picture to its top.
    [[nodiscard]] std::vector<std::string_view> Screens() const;

    /// Does the next thing on the screen in front: a turn, a whole stop, or a frame of waiting.
    void Act();
    /// Acts until the condition holds. Throws `Stall` when half a minute of game time brings no progress.
    void PlayUntil(const std::function<bool()>& done);
    /// Plays until one more journey is settled and the camp is in front.
    void FinishJourney();

    struct Habit;

private:
    struct Screen {
        const Node* node;
        const Habit* habit;
    };

    void CollectScreens(const Node& node);
    [[nodiscard]] const Habit& FrontHabit() const;

    GameRun& run_;
    int difficulty_;
    std::vector<Screen> screens_;
    const Node& adverts_;
};

}  // namespace quorvane::playtest
