/// The fifteen kinds of rune effect, and the set skills that two, four or six of a kind grant.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>

namespace quorvane {

class RuneSkill;

/// Each kind is one shared, immutable object: effects are held by pointer and compared by address.
struct RuneEffect {
    static constexpr int kTiers = 3;
    static constexpr int kRunesPerTier = 2;

    std::string_view className;  ///< Its name in the journey record, such as "RuneEffectVampire".
    std::string_view name;
    std::array<std::string_view, kTiers> effectDic;  ///< What 2, 4 and 6 runes of the kind do.
    std::shared_ptr<RuneSkill> (*makeSkill)(int tier);

    std::string_view GetName() const { return name; }
    /// A new set skill of the tier that this many runes reach; null below the first tier.
    std::shared_ptr<RuneSkill> GetRuneSkill(int runeCount) const;

    static std::span<const RuneEffect> GetAllRuneEffects();
    static const RuneEffect* GetRandomRuneEffect();
    /// The kind of that class name, or null.
    static const RuneEffect* GetRuneEffectByType(std::string_view type);
};

}  // namespace quorvane
