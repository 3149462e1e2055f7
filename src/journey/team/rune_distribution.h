/// Hands the spare runes to the heroes who gain most from them.
#pragma once

namespace quorvane {

struct JourneyDataHolder;
class Role;
struct Rune;

namespace RuneDistribution {

void UnEquipAllRunes(JourneyDataHolder& journey);

/// Gives each spare rune, best first, to the hero for whom it scores highest; a tie goes to the earlier hero.
/// Worn runes stay where they are, and a rune that is worth nothing to anybody stays spare.
void AutoEquipRunes(JourneyDataHolder& journey);

/// What the rune would be worth to the hero beside those already worn; 0 when no slot is free.
int CalScore(const Role& role, const Rune& rune);

}  // namespace RuneDistribution
}  // namespace quorvane
