/// Chooses the encounter of a journey's next fight, and makes it.
#pragma once

#include <map>
#include <memory>

namespace quorvane {

class EnemyGroup;

namespace EnemyGroupDispatcher {

/// Encounter IDs run from 1 to this.
inline constexpr int kEnemyGroupCount = 53;

/// The weights that a journey starts with: tier to encounter ID to weight.
std::map<int, std::map<int, int>> InitDicEnemyGroupProbabilitys();

/// Draws an encounter ID for the current map page, and shifts the journey's weights away from it.
int GetEnemyGroupForMapId(bool isBoss);

/// A new encounter, fitted to the journey as it stands; nullptr for an unknown ID.
std::shared_ptr<EnemyGroup> EnemyGroupById(int id);

}  // namespace EnemyGroupDispatcher
}  // namespace quorvane
