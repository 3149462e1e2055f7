/*
 * Builds the camp by adding its panels in drawing order. A popup that is opened from another has
 * to come after it, as the error report comes after the settings, or it would be drawn underneath.
 */
#include "camp/camp_screen.h"

#include "settings.h"

namespace quorvane {

void AddCampScreen(Node& parent) {
    AddTitlePanel(parent);
    AddGamePanel(parent);
    if (settings::kDevelopment) AddTestPanels(parent);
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
