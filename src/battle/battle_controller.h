/// Carries one battle from its preparation to its exit.
#pragma once

#include <memory>

#include "battle/battle_view.h"
#include "engine/scene/node.h"
#include "foundation/enums.h"
#include "gamedata/battle_level_config.h"

namespace quorvane {

class Role;

class BattleController final : public Component {
public:
    BattleController(Node& node, const BattleView& view);

    /// Answers the battle's mailboxes and advances its units.
    void Update(float deltaTime) override;
    /// Handles deaths until none is left, since one may cause the next.
    void LateUpdate() override;

private:
    void InitButtons();
    void InitBoardInput();
    void Dispatch();
    void WaitForReservePicker(float deltaTime);

    void BeginBattlePrepared(const BattleLevelConfig& map);
    void StartBattle();
    void ShowBattleResult();
    void EndBattle();
    void BattleEndContinue(bool updated, bool needCalTrophy, ReturnUpperType returnUpper);
    void RestartBattle();
    void GiveUpBattle();
    void ReturnToCamp();

    BattleView view_;
    BattleLevelConfig levelConfig_;  ///< Kept for a restart.
    bool prepareToSelect_ = false;   ///< A fallen hero waits for the reserve picker to open.
    float deadWaitTime_ = 0;
    bool benchSelecting_ = false;
};

}  // namespace quorvane
