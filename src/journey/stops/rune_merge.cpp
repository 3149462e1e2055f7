/*
 * Turns the player's choices into the merged rune by splitting each position into a rune and a
 * place within it.
 */
#include "journey/stops/rune_merge.h"

namespace quorvane {

std::shared_ptr<Rune> RuneMerge::Result() const {
    Rune merged{.quality = runes[0]->quality};
    for (const int position : chosenEffects) {
        // With four places to a rune, position 5 gives 5 / 4 = 1 and 5 % 4 = 1: the second rune's
        // second effect.
        merged.runeEffects.push_back(
            runes.at(position / kEffectPlaces)->runeEffects.at(position % kEffectPlaces));
    }
    for (const int position : chosenProperties) {
        merged.listProperty.push_back(
            runes.at(position / kPropertyPlaces)->listProperty.at(position % kPropertyPlaces));
    }
    return std::make_shared<Rune>(std::move(merged));
}

}  // namespace quorvane
