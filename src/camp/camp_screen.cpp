#include "camp/camp_screen.h"

namespace quorvane {

void AddCampScreen(Node& parent) {
    AddTitlePanel(parent);
    AddGamePanel(parent);
    AddJourneyStartPanel(parent);
    AddSelectFigurePanel(parent);
    AddFigureDetailPanel(parent);
    AddLevelUpPanel(parent);
    AddBoxPanel(parent);
    AddTreasurePanel(parent);
    AddMallPanel(parent);
    AddConfigPanel(parent);
    AddErrorReportPanel(parent);
}

}  // namespace quorvane
