/// The panels in which the party is looked over and equipped. Each is hidden until its event.
#pragma once

namespace quorvane {

class Node;

/// "TeamDetailPanel": a card for each hero, from which a hero can be opened or fired.
void AddTeamDetailPanel(Node& parent);
/// "TeamRuneManagePanel": takes off or hands out the whole party's runes.
void AddTeamRuneManagePanel(Node& parent);
/// "RoleDetailPanel": one hero's properties, skills and runes.
void AddRoleDetailPanel(Node& parent);
/// "RuneDetailPanel": what two, four and six runes of one effect do. Battles use it too.
void AddRuneDetailPanel(Node& parent);

}  // namespace quorvane
