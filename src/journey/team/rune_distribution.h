/// Hands the spare runes to the heroes who gain most from them.
#pragma once

namespace quorvane {

struct JourneyDataHolder;
class Role;
struct Rune;

namespace RuneDistribution {

/// Nobody keeps more hit points than his new maximum.
void UnEquipAllRunes(JourneyDataHolder& journey);

/// Gives each spare rune, best first, to the hero for whom it scores highest; a tie goes to the earlier hero.
/// Unless `keepWorn`, all runes are taken off first. A rune that is worth nothing to anybody stays spare, and
/// nobody keeps more hit points than his new maximum.
void AutoEquipRunes(JourneyDataHolder& journey, bool keepWorn = true);

/// What the rune would be worth to the hero beside those already worn; 0 when no slot is free.
int CalScore(const Role& role, const Rune& rune);

}  // namespace RuneDistribution
}  // namespace quorvane
