/*
 * Builds the battle's nodes through BattleView and then attaches the controllers that drive them.
 * The main controllers work on nodes the view has already made, while each popup creates its own
 * view under the shared popup layer and puts its controller on that view's root.
 */
#include "battle/battle_screen.h"

#include "battle/battle_controller.h"
#include "battle/battle_view.h"
#include "battle/panels/battle_monitor_controller.h"
#include "battle/panels/battle_result_controller.h"
#include "battle/panels/bench_panel_controller.h"
#include "battle/panels/delay_scroll_controller.h"
#include "battle/panels/message_box_controller.h"
#include "battle/panels/trophy_panel_controller.h"
#include "battle/panels/unit_popup_controllers.h"

namespace quorvane {
namespace {

template <class Controller, class View>
void AddPopup(Node& parent) {
    // The view comes first because its root is the node that carries the controller. The word
    // `template` is needed as the root's type depends on View; without it the `<` would be read as
    // a comparison.
    const View view(parent);
    view.root.template Attach<Controller>(view);
}

}  // namespace

void AddBattleScreen(Node& parent) {
    Node& battle = parent.Add("Battle", Fill());
    const BattleView view(battle);
    // The order matters: the battle settles a frame's deaths before the bar looks for the next turn.
    battle.Attach<BattleController>(view);
    view.delayScroll.root.Attach<DelayScrollController>(view.delayScroll);
    view.messagebox.Attach<MessageBoxController>(view.txtMessage);
    view.benchPanel.root.Attach<BenchPanelController>(view.benchPanel);
    battle.Attach<BattleMonitorController>();

    AddPopup<CharacterDetailPanelController, CharacterDetailView>(view.popups);
    AddPopup<PropertyDetailPanelController, PropertyDetailView>(view.popups);
    AddPopup<BuffDetailController, BuffDetailView>(view.popups);
    AddPopup<ThreatPanelController, ThreatPanelView>(view.popups);
    AddPopup<BattleResultController, BattleResultView>(view.popups);
    AddPopup<TrophyPanelController, TrophyPanelView>(view.popups);
}

}  // namespace quorvane
