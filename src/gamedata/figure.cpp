/*
 * Computes a hero's final values on copies, so the stored base stays unchanged. Rewards marked
 * `teamProperty` are skipped here.
 */
#include "gamedata/figure.h"

#include "gamedata/game_data_holder.h"

namespace quorvane {
namespace {

constexpr int kBaseRuneCount = 3;

}  // namespace

Properties<int> Figure::GetFinalProperties() const {
    PropertyBonus bonus = GameDataHolder::GetInstance().bonus;
    for (const LevelUpEntity& reward : ReachedRewards(levelUpEntities, level)) {
        if (!reward.teamProperty) bonus.Add(reward);
    }
    Properties<int> properties = figureProperty;
    properties += bonus;
    // `main` raises whichever property the hero's profile names, while `twoRes` counts for both
    // `def` and `mgr`.
    properties.*PropertyMember<int>(PropertyCodeOf(fsp.mainProperty)) += bonus.main;
    properties.def += bonus.twoRes;
    properties.mgr += bonus.twoRes;
    return properties;
}

int Figure::GetFinalRuneCount() const {
    int count = kBaseRuneCount;
    for (const LevelUpEntity& reward : ReachedRewards(levelUpEntities, level)) {
        // Each such reward adds one slot, whatever its amount.
        if (!reward.teamProperty && reward.levelUpType == FigureLevelUpType::maxRuneCount) ++count;
    }
    return count;
}

}  // namespace quorvane
