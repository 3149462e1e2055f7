/// The journey's screen: the map, and the panels that open over it.
#pragma once

namespace quorvane {

class Node;

/// "JourneyPanel", hidden until `GenerateNewMap`, and "JourneyPopUpPanel" with the stops, the sheets and the
/// loot box. The popups that battles share, and the result, lie higher and are added apart.
void AddJourneyScreen(Node& parent);

}  // namespace quorvane
