/// The live state of one battle unit, and its effective properties with all buffs applied.
#pragma once

#include <memory>
#include <vector>

#include "battle/status_change.h"
#include "engine/geometry.h"
#include "foundation/enums.h"
#include "gamedata/properties.h"

namespace quorvane {

class Buff;
struct RoleStatus;

/// A role's properties, runes included, as they stood when its unit was made.
using BattleCharacterProperty = Properties<int>;

class CharacterStatus {
public:
    CharacterStatus() = default;
    CharacterStatus(const RoleStatus& roleStatus, int unitId, Cell cell);

    /// Applies hit points (the shield absorbs first), then shield, then energy, and answers the change of
    /// hit points that took effect.
    int StatusChange(const StatusChangeEntity& change);
    bool IsAlive() const { return curHP > 0; }

    int GetMaxHP() const;
    int GetMaxEnergy() const { return property.maxEnergy; }
    int GetStr() const;
    int GetMag() const;
    int GetHel() const;
    /// Strength, magic or healing power.
    int GetMain(MainProperty main) const;
    int GetSpd() const;
    int GetDef() const;
    int GetMgr() const;
    int GetAgi() const;
    int GetDod() const;
    int GetCri() const;
    int GetCdb() const;
    int GetUpperDam() const { return property.upperDam; }
    int GetLowerDam() const { return property.lowerDam; }
    int GetMove() const;
    int GetRange() const;

    /// A buff of a class already carried is merged with it; the result goes to the front.
    void AddBuffs(const std::vector<std::shared_ptr<Buff>>& addedBuffs);
    void AddBuff(std::shared_ptr<Buff> buff) { AddBuffs({std::move(buff)}); }
    /// `removedBuffs` may be `buffs` itself.
    void RemoveBuffs(const std::vector<std::shared_ptr<Buff>>& removedBuffs);
    void RemoveBuff(std::shared_ptr<Buff> buff) { RemoveBuffs({std::move(buff)}); }

    /// The newest buff that is a `T`, or none.
    template <class T>
    std::shared_ptr<T> GetBuffByType() const {
        for (const auto& buff : buffs) {
            if (auto found = std::dynamic_pointer_cast<T>(buff)) return found;
        }
        return nullptr;
    }

    template <class T>
    void RemoveBuffByType() {
        if (auto buff = GetBuffByType<T>()) RemoveBuff(std::move(buff));
    }

    int curHP = 0;  ///< May fall below 0.
    int curShield = 0;
    int curEnergy = 0;
    bool defending = false;
    Cell pos;  ///< A negative row is a prepare slot.
    BattleCharacterProperty property;
    std::vector<std::shared_ptr<Buff>> buffs;  ///< Newest first, at most one of each class.
    int id = 0;
    int level = 0;

private:
    int ChangeHP(int amount, bool pastShield);
    void ChangeShield(int amount);
    void ChangeEnergy(int amount);
};

}  // namespace quorvane
