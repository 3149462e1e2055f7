/// Tells whether the battle was won and who did most in it, and leads on or back to a new attempt.
#pragma once

#include "battle/battle_data_holder.h"
#include "battle/panels/battle_result_view.h"

namespace quorvane {

class BattleResultController final : public Component {
public:
    BattleResultController(Node& node, const BattleResultView& view);

private:
    void OpenPanel(bool win);
    void ShowStatistics(const Image& pageButton, BattleStatistics::Table table) const;
    void RestartBattle();
    void ContinueBattle();

    BattleResultView view_;
    bool win_ = false;
};

}  // namespace quorvane
