/// The reward that one hero level or account level brings, and the sum of such rewards.
#pragma once

#include <span>
#include <string_view>

#include "foundation/enums.h"
#include "gamedata/properties.h"

namespace quorvane {

/// The top level of a hero and of the account. Every level but the first brings a reward.
inline constexpr int kMaxLevel = 25;

/// Marks a row of a reward table as a `teamProperty`.
inline constexpr bool kShared = true;

struct LevelUpEntity {
    int level;
    FigureLevelUpType levelUpType;
    int value;
    std::string_view desc;
    bool teamProperty = false;  ///< Shared by every hero, through the account's bonuses.
};

/// The rewards that `level` has reached, out of a table that begins at level 2.
std::span<const LevelUpEntity> ReachedRewards(std::span<const LevelUpEntity> rewards, int level);

/// The price of leaving `level`, on the curve that heroes and the account share. `scale` is that of level 3.
int GetLevelUpPrice(int level, int scale);

/// What property rewards add up to.
struct PropertyBonus : Properties<int> {
    int main = 0;    ///< Goes to the hero's main property.
    int twoRes = 0;  ///< Goes to both `def` and `mgr`.

    /// Counts the reward if it is of a kind that raises a property.
    void Add(const LevelUpEntity& reward);
};

}  // namespace quorvane
