/// Watches a run: counts its frames, battles and turns, and logs an error for every rule that it sees broken.
#pragma once

#include "engine/scene/node.h"
#include "playtest/tally.h"

namespace quorvane::playtest {

/// Attached after the scene is assembled, so that it sees each frame as the game has left it.
class Referee final : public Component {
public:
    Referee(Node& node, Tally& tally);

    void LateUpdate() override;
    [[nodiscard]] int BattleTurns() const { return battleTurns_; }

    /// Gold, diamonds and pieces are never negative, and a rune lies in one place.
    static void CheckBelongings();

private:
    Tally& tally_;
    int battleTurns_ = 0;
};

}  // namespace quorvane::playtest
