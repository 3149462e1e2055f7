/// The two panels that show what a journey has gathered for the account. Each is hidden until its event.
#pragma once

namespace quorvane {

class Node;

/// "JourneyBoxPanel": the loot so far, and the way to end the journey early.
Node& AddJourneyBoxPanel(Node& parent);
/// "JourneyResultPanel": pays the loot of an ended journey. Only the confirm dialog, adverts and tips belong
/// above it.
void AddJourneyResultPanel(Node& parent);

}  // namespace quorvane
