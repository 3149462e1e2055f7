/*
 * Builds the map's node and then the popups' node with its panels, and joins the two through one
 * controller attached to the map.
 */
#include "journey/journey_screen.h"

#include "journey/journey_controller.h"
#include "journey/settlement/settlement_panels.h"
#include "journey/stops/rune_shop.h"
#include "journey/stops/stop_panels.h"
#include "journey/team/team_panels.h"

namespace quorvane {

void AddJourneyScreen(Node& parent) {
    Node& map = parent.Add("JourneyPanel", Fill());
    Node& popups = parent.Add("JourneyPopUpPanel", Fill());

    AddTownPanel(popups);
    AddWayChoosePanel(popups);
    AddJourneyEventPanel(popups);
    AddTavernPanel(popups);
    AddTrainPanel(popups);
    AddRuneShopPanel(popups);

    AddTeamDetailPanel(popups);
    AddTeamRuneManagePanel(popups);
    AddRoleDetailPanel(popups);
    AddTrainChoosePanel(popups);
    const Node& lootBox = AddJourneyBoxPanel(popups);

    // Attached last, because the controller takes references to the popups and the loot box, which
    // must be built by then.
    map.Attach<JourneyController>(popups, lootBox);
}

}  // namespace quorvane
