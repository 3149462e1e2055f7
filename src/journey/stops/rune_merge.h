/// A merge being prepared: the two runes, and what the player has chosen to keep of them.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "gamedata/rune.h"

namespace quorvane {

/// A position counts through the first rune's places and then the second's, filled or not.
struct RuneMerge {
    static constexpr int kEffectPlaces = 4;
    static constexpr int kPropertyPlaces = 3;

    std::array<std::shared_ptr<Rune>, 2> runes;
    /// Positions, in the order chosen.
    std::vector<int> chosenEffects, chosenProperties;

    [[nodiscard]] bool IsFilled() const { return runes[0] && runes[1]; }
    [[nodiscard]] bool IsMatched() const { return IsFilled() && runes[0]->quality == runes[1]->quality; }
    // These need both runes.
    [[nodiscard]] std::size_t EffectsWanted() const { return runes[0]->runeEffects.size(); }
    [[nodiscard]] std::size_t PropertiesWanted() const { return runes[0]->listProperty.size(); }
    [[nodiscard]] int Price() const { return runes[0]->GetPrice(RunePriceType::Merge); }
    [[nodiscard]] std::shared_ptr<Rune> Result() const;
};

}  // namespace quorvane
