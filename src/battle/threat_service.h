/// Each enemy's table of threat toward the party's units, by which it picks its targets.
#pragma once

#include <vector>

#include "battle/slot_table.h"
#include "engine/run_state.h"

namespace quorvane {

class ActiveSkill;

class ThreatService {
public:
    static ThreatService& GetInstance() { return RunState<ThreatService>(); }

    /// Drops the last battle's tables.
    void Init();
    void AddCharacter(int id);
    void RemoveCharacter(int id);

    /// Turns a party unit's damage to enemy `aimId` (`isDam`), or its support, into threat. Support is
    /// spread over all enemies and does not read `aimId`.
    void CalThreat(int selfId, int aimId, int value, bool isDam, const ActiveSkill* activeSkill = nullptr);
    /// Adds `val`, which may be negative, to the threat of party unit `selfId` on enemy `aimId`. Any other
    /// pair of units is ignored.
    void ChangeThreat(int selfId, int aimId, int val);

    /// The living party units, highest threat first; ties go by profession, then by the table's order.
    std::vector<int> GetThreatListOfEnemy(int enemyId) const;
    int GetThreatValue(int enemyId, int playerId) const;

private:
    SlotTable<SlotTable<int>> threatDics_;
    std::vector<int> playerList_;
};

}  // namespace quorvane
