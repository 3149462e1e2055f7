/// The bases of passive skills: markers whose effects are applied by the rules that look for their class.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets.h"
#include "foundation/enums.h"

namespace quorvane {

class PassiveSkill {
public:
    virtual ~PassiveSkill() = default;

    virtual std::string GetSkillName() const = 0;
    /// The name followed by the effect.
    virtual std::string GetSkillDescription() const = 0;
    virtual Sprite GetSkillSprite() const = 0;
    /// True for the passive that comes with a profession: never stored, trained or handed to a summon.
    virtual bool IsCarrierSkill() const { return false; }
    virtual std::shared_ptr<PassiveSkill> CopySkill() const = 0;

    /// The name under which records store this passive; empty for a rune set skill, which is never stored.
    std::string_view GetClassName() const;
};

/// All there is to say about a hero's or an enemy's passive.
struct PassiveTraits {
    std::string_view name;
    /// Follows the name directly, so it brings its own colon.
    std::string_view text;
    Sprite icon;
    bool carrier = false;
};

/// Makes a passive of `Self::kTraits`.
template <class Self>
class PassiveOf : public PassiveSkill {
public:
    std::string GetSkillName() const final { return std::string(Self::kTraits.name); }
    std::string GetSkillDescription() const final { return GetSkillName().append(Self::kTraits.text); }
    Sprite GetSkillSprite() const final { return Self::kTraits.icon; }
    bool IsCarrierSkill() const final { return Self::kTraits.carrier; }
    std::shared_ptr<PassiveSkill> CopySkill() const final { return std::make_shared<Self>(); }
};

inline constexpr int kRuneTierCount = 3;

/// All there is to say about a rune set skill.
struct RuneSkillTraits {
    std::string_view name;
    Sprite icon;
    /// The only profession that may use the set; `Other` admits all.
    Profession profession = Profession::Other;
    /// The percentage or layer count of each tier, for the sets that have one.
    std::array<int, kRuneTierCount> amounts = {};
    /// What each tier adds to the effects of the tiers below it; "{}" stands for the amount.
    std::array<std::string_view, kRuneTierCount> effects = {};
    /// Ends the description at every tier.
    std::string_view remark = {};
};

/// The passive that a set of like runes gives its wearer for one battle.
class RuneSkill : public PassiveSkill {
public:
    std::string GetSkillName() const final;
    std::string GetSkillDescription() const final;
    Sprite GetSkillSprite() const final { return traits_.icon; }
    Profession GetProfession() const { return traits_.profession; }
    /// The tier, 1 to 3.
    int GetRuneLevel() const { return runeLevel_; }

protected:
    RuneSkill(const RuneSkillTraits& traits, int runeLevel) : traits_(traits), runeLevel_(runeLevel) {}
    int Amount() const;

private:
    const RuneSkillTraits& traits_;
    int runeLevel_;
};

/// Makes a rune set skill of `Self::kTraits`.
template <class Self>
class RuneSkillOf : public RuneSkill {
public:
    explicit RuneSkillOf(int runeLevel) : RuneSkill(Self::kTraits, runeLevel) {}
    std::shared_ptr<PassiveSkill> CopySkill() const final { return std::make_shared<Self>(GetRuneLevel()); }
};

}  // namespace quorvane
