/*
 * Holds the level arithmetic that heroes and the account share: which rewards a level has reached,
 * what the next level costs, and how property rewards add up. Callers pass each reached reward to
 * `PropertyBonus::Add`.
 */
#include "gamedata/level_up_entity.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "foundation/numbers.h"

namespace quorvane {

// Binary search, so rows must ascend by level. With rows 2, 3, 4, level 3 yields the first two and
// level 1 none. The span points into the caller's table, which must outlive it.
std::span<const LevelUpEntity> ReachedRewards(std::span<const LevelUpEntity> rewards, int level) {
    return {rewards.begin(), std::ranges::upper_bound(rewards, level, {}, &LevelUpEntity::level)};
}

int GetLevelUpPrice(int level, int scale) {
    constexpr int kFirstPercents[] = {50, 70, 100, 150};
    // Multiplies before dividing, as 50 / 100 alone would be 0. A scale of 200 gives 100, 140,
    // 200, 300.
    if (level >= 1 && level <= std::ssize(kFirstPercents)) return scale * kFirstPercents[level - 1] / 100;
    // From level 5 the curve is exponential: scale 200 gives 200 × 1.2^4 = 414.72, cut to 414.
    return Truncate(scale * std::pow(1.2, level - 1));
}

void PropertyBonus::Add(const LevelUpEntity& reward) {
    switch (reward.levelUpType) {
        case FigureLevelUpType::str: str += reward.value; break;
        case FigureLevelUpType::mag: mag += reward.value; break;
        case FigureLevelUpType::hel: hel += reward.value; break;
        case FigureLevelUpType::spd: spd += reward.value; break;
        case FigureLevelUpType::def: def += reward.value; break;
        case FigureLevelUpType::mgr: mgr += reward.value; break;
        case FigureLevelUpType::dod: dod += reward.value; break;
        case FigureLevelUpType::cri: cri += reward.value; break;
        case FigureLevelUpType::cdb: cdb += reward.value; break;
        case FigureLevelUpType::upperDam: upperDam += reward.value; break;
        case FigureLevelUpType::lowerDam: lowerDam += reward.value; break;
        case FigureLevelUpType::maxHP: maxHP += reward.value; break;
        case FigureLevelUpType::main: main += reward.value; break;
        case FigureLevelUpType::twoRes: twoRes += reward.value; break;
        // Kinds that raise no property are skipped, so callers need not filter them.
        default: break;
    }
}

}  // namespace quorvane
