/// The title, the camp and the camp's popups. Each is added hidden, the title aside, and opens on its event.
#pragma once

namespace quorvane {

class Node;

/// All of them but the enhancement list, in drawing order.
void AddCampScreen(Node& parent);

void AddTitlePanel(Node& parent);
void AddGamePanel(Node& parent);
void AddJourneyStartPanel(Node& parent);
void AddSelectFigurePanel(Node& parent);
void AddFigureDetailPanel(Node& parent);
void AddLevelUpPanel(Node& parent);
void AddBoxPanel(Node& parent);
void AddTreasurePanel(Node& parent);
void AddMallPanel(Node& parent);
void AddConfigPanel(Node& parent);
void AddErrorReportPanel(Node& parent);

/// The journey's hero sheet opens it too, so it belongs above the journey.
void AddSkillEnhancementPanel(Node& parent);
/// Only development builds have them.
void AddTestPanels(Node& parent);

}  // namespace quorvane
