/// A role's state between battles: its remembered cell, properties, hit points, energy and worn runes.
#pragma once

#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "foundation/enums.h"
#include "gamedata/role_property.h"
#include "gamedata/rune.h"

namespace quorvane {

struct RoleStatus {
    static constexpr Cell kNotPlaced{0, -1, 0};
    static constexpr int kMaxRuneSlots = 7;

    Cell pos = kNotPlaced;  ///< Where the role stood when its last battle started.
    RoleProperty roleProperty;
    int curHP = 0;
    int curShield = 0;
    int curEnergy = 0;
    RuneList runeArray;  ///< One entry per slot, null while it is empty. Enemies and summons have no slots.

    RoleStatus() = default;
    explicit RoleStatus(const Figure& figure);
    /// At full hit points, with full mana or no anger.
    RoleStatus(int maxRuneCount, const RoleProperty& property, EnergyType energyType);

    /// Every property, truncated, plus the bonuses of the worn runes.
    Properties<int> GetProperties() const;
    int GetStr() const { return GetProperties().str; }
    int GetMag() const { return GetProperties().mag; }
    int GetHel() const { return GetProperties().hel; }
    int GetSpd() const { return GetProperties().spd; }
    int GetDef() const { return GetProperties().def; }
    int GetMgr() const { return GetProperties().mgr; }
    int GetMaxHP() const { return GetProperties().maxHP; }
    int GetMaxEnergy() const { return GetProperties().maxEnergy; }
    int GetLevel() const { return roleProperty.level; }

    /// Raises a property for good. More maximum hit points are also more current ones.
    void Add(PropertyCode code, int val);
    void AddMag(int val) { Add(PropertyCode::Mag, val); }
    void AddMaxHP(int val) { Add(PropertyCode::MaxHP, val); }

    /// Lowers the hit points to the maximum, which a rune taken off may have lowered.
    void FitHPToMax();
    int CountWornRunes() const;
    /// The effects of the worn runes, the most frequent first.
    std::vector<RuneEffectCount> GetRuneEffects() const { return CountRuneEffects(runeArray); }
    /// The set skills that the worn runes grant a role of this profession.
    std::vector<std::shared_ptr<RuneSkill>> GetRuneSkills(Profession profession) const;
};

}  // namespace quorvane
