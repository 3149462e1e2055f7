/// The turn order: every unit carries a delay, and the lowest delay acts next.
#pragma once

#include <vector>

#include "engine/run_state.h"

namespace quorvane {

class ActiveSkill;

class BattleProcessService {
public:
    struct UnitDelay {
        int id = 0;
        int delay = 0;
    };

    static BattleProcessService& GetInstance() { return RunState<BattleProcessService>(); }

    /// The delay of one action at this speed.
    static int SpeedToDelay(int spd);

    /// Drops the last battle's order.
    void NewBattleParpered();
    /// Enters a unit with the delay of its speed and a small random share; a totem acts next.
    void AddNewCharacterController(int id, bool isTotem);
    void RemoveCharacter(int id);

    /// Changes a unit's delay, not below 0. The unit keeps its place until `ReorderPosition`.
    void AddDelay(int id, int delay);
    /// Charges the delay of a cast to its caster.
    void SkillDelay(int id, const ActiveSkill& skill);
    /// Finds a new place for every unit whose delay has changed.
    void ReorderPosition();
    /// Takes the first unit's delay off every unit and answers it; 0 when the order is empty.
    int AlignDelayOfFirstNode();

    /// 0 when the order is empty.
    int GetFirstCharacterId() const;
    /// The units in the order they will act.
    const std::vector<UnitDelay>& GetDelayList() const { return delayList_; }
    /// The last change of each unit whose delay has changed since the last reorder.
    const std::vector<UnitDelay>& GetAddedDelay() const { return addedDelays_; }
    /// -1 for a unit that is not in the order.
    int GetDelayValue(int id) const;

private:
    void InsertNewNodeIntoDelayList(UnitDelay node);

    std::vector<UnitDelay> delayList_;
    std::vector<UnitDelay> addedDelays_;
};

}  // namespace quorvane
