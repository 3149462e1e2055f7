#include "battle/battle_screen.h"

#include "battle/battle_controller.h"
#include "battle/battle_view.h"
#include "battle/panels/battle_monitor_controller.h"
#include "battle/panels/bench_panel_controller.h"
#include "battle/panels/delay_scroll_controller.h"
#include "battle/panels/message_box_controller.h"

namespace quorvane {

void AddBattleScreen(Node& parent) {
    Node& battle = parent.Add("Battle", Fill());
    const BattleView view(battle);
    // The order matters: the battle settles a frame's deaths before the bar looks for the next turn.
    battle.Attach<BattleController>(view);
    view.delayScroll.root.Attach<DelayScrollController>(view.delayScroll);
    view.messagebox.Attach<MessageBoxController>(view.txtMessage);
    view.benchPanel.root.Attach<BenchPanelController>(view.benchPanel);
    battle.Attach<BattleMonitorController>();
}

}  // namespace quorvane
