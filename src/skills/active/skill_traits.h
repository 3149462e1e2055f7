/// The plain facts of an active skill: what each skill class declares once, as its `kTraits`.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/assets.h"
#include "foundation/catalogues.h"
#include "foundation/enums.h"

namespace quorvane {

/// As a range: the skill reaches as far as its unit does.
inline constexpr int kOwnRange = -1;
/// As a delay: the cast is no turn of its own. It leaves the turn order alone and ends no turn.
inline constexpr int kNoDelay = -10000;

/// The energy a cast takes (half of it, rounded up, with `Consume`) and what a caster short of it is told.
/// Without a refusal the skill is castable whatever the energy.
struct SkillCost {
    int energy = 0;
    std::string_view refusal{};
};

constexpr SkillCost ManaCost(int energy) { return {energy, "没有足够的魔法"}; }
constexpr SkillCost AngerCost(int energy) { return {energy, "没有足够的怒气"}; }

struct SkillCooldown {
    int turns = 0;    ///< Owner turns without the skill after a cast; one fewer with `CD`.
    int atStart = 0;  ///< What a unit's copy enters the battle with.
    std::string_view refusal = "技能还在CD";  ///< `{}` is the turns left.
};

inline constexpr std::string_view kTurnsLeftRefusal = "技能还需要{}回合冷却";

/// A hit's power as a multiple of the caster's strength or magic.
struct SkillPower {
    DamageType type = DamageType::Physics;
    float factor = 1.0f;
};

constexpr SkillPower Physical(float factor) { return {DamageType::Physics, factor}; }
constexpr SkillPower Magical(float factor) { return {DamageType::Magic, factor}; }

/// An enhancement that a skill can learn, with its own words for it if any (`{}` is the skill's name).
struct AllowedEnhancement {
    constexpr AllowedEnhancement() = default;
    constexpr AllowedEnhancement(SkillEnhancementType kind, std::string_view words = {})
        : type(kind), text(words) {}

    SkillEnhancementType type{};
    std::string_view text{};
};

/// Up to four enhancements. Journey records store positions in this list: never reorder one.
class AllowedEnhancements {
public:
    constexpr AllowedEnhancements() = default;
    constexpr AllowedEnhancements(std::initializer_list<AllowedEnhancement> entries) {
        for (const AllowedEnhancement& entry : entries) entries_.at(size_++) = entry;
    }

    constexpr const AllowedEnhancement* begin() const { return entries_.data(); }
    constexpr const AllowedEnhancement* end() const { return entries_.data() + size_; }

private:
    std::array<AllowedEnhancement, 4> entries_{};
    std::size_t size_ = 0;
};

struct SkillTraits {
    std::string_view className{};  ///< The name that journey records store.
    std::string_view name{};
    Sprite icon{};
    AudioClip clip = SoundManager::attack;
    AimType aim = AimType::Enemy;
    int range = kOwnRange;
    int delay = 10;
    SkillCost cost{};
    SkillCooldown cooldown{};
    std::optional<SkillPower> power{};
    AllowedEnhancements enhancements{};
    std::string_view text{};     ///< Follows the name in the description; `{}` is the amount of `power`.
    std::string_view formula{};  ///< That amount on a roster template, where it is not worded as usual.
};

}  // namespace quorvane
