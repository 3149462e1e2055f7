/// The stops of a journey, the rune shop aside, and the skill-point panel. Each is hidden until its event.
#pragma once

namespace quorvane {

class Node;

/// "TownPanel": one facility out of four, at the end of a page.
void AddTownPanel(Node& parent);
/// "WayChoosePanel": three roads, which set the danger of the next page.
void AddWayChoosePanel(Node& parent);
/// "JourneyEventPanel": one reward out of three.
void AddJourneyEventPanel(Node& parent);
/// "TavernPanel": one hero out of three, for gold.
void AddTavernPanel(Node& parent);
/// "TrainPanel": a skill point for one hero.
void AddTrainPanel(Node& parent);

/// "TrainChoosePanel": spends a hero's skill points. It opens from the hero sheet, and belongs above it.
void AddTrainChoosePanel(Node& parent);

}  // namespace quorvane
