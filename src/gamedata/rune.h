/// A rune: its quality, property bonuses and effects, how it is rolled and upgraded, and its prices.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "foundation/enums.h"
#include "gamedata/properties.h"
#include "gamedata/rune_effect.h"

namespace quorvane {

struct Rune {
    static constexpr int kMaxQuality = 6;
    /// A bonus is stored as its `PropertyCode` times this, plus its value.
    static constexpr int kPropertyTimes = 100000;

    int quality = 0;
    std::vector<const RuneEffect*> runeEffects{};  ///< One to four; a kind may repeat.
    std::vector<int> listProperty{};               ///< Up to three encoded bonuses; a kind may repeat.
    bool sold = false;                             ///< Bought, and shown as sold out in the shop's stock.

    static PropertyCode KindOf(int bonus) { return static_cast<PropertyCode>(bonus / kPropertyTimes); }
    static int ValueOf(int bonus) { return bonus % kPropertyTimes; }

    /// How many bonuses and effects a rune of this quality carries.
    static int PropertyCount(int quality);
    static int EffectCount(int quality);

    static std::shared_ptr<Rune> GetNewRune(int quality);
    /// A new rune of the next quality, with every bonus rolled upward. This one stays as it is.
    std::shared_ptr<Rune> GetUpdatedRune() const;

    /// Its bonuses, summed by property.
    Properties<int> GetBonuses() const;
    /// The bonus at that position as the player reads it, such as "生命+15".
    std::string GetPropertyDesc(int index) const;
    Sprite GetSprite() const;
    /// In gold; 0 for a deal that this quality does not allow.
    int GetPrice(RunePriceType type) const;
};

using RuneList = std::vector<std::shared_ptr<Rune>>;

struct RuneEffectCount {
    const RuneEffect* effect;
    int count;

    bool operator==(const RuneEffectCount&) const = default;
};

/// How often each effect occurs on the runes, the most frequent first and ties in the order first met.
/// Empty slots are skipped.
std::vector<RuneEffectCount> CountRuneEffects(const RuneList& runes);

}  // namespace quorvane
