/*
 * Carries the outcome of a won fight over to the party's roles, then clears the pending encounter
 * from the journey. Lasting gains go in first; after them a boss win restores the whole roster,
 * while an ordinary win writes the wounds back unless the level rose.
 */
#include "battle/write_back.h"

#include "battle/character_controller.h"
#include "gamedata/journey_data_holder.h"

namespace quorvane {
namespace {

void WriteBackWounds() {
    for (const CharacterPtr& unit : BattleDataHolder::GetAllAlivePlayers()) {
        RoleStatus& roleStatus = unit->role->roleStatus;
        roleStatus.curHP = unit->status.curHP;
        // Energy of another type is not carried over; the role keeps the value it had.
        if (unit->csp.energyType == EnergyType::Mana) roleStatus.curEnergy = unit->status.curEnergy;
    }
    // The fallen leave the fight with 1 hit point, not 0.
    for (const CharacterPtr& unit : BattleDataHolder::GetDeadPlayers()) {
        unit->role->roleStatus.curHP = 1;
        unit->role->roleStatus.curEnergy = 0;
    }
}

}  // namespace

void WriteBackVictory(bool levelRose) {
    for (const CharacterPtr& unit : BattleDataHolder::GetAllPlayers()) {
        unit->role->roleStatus.AddMaxHP(unit->hpAdded);
        unit->role->roleStatus.AddMag(unit->magAdded);
    }
    JourneyDataHolder& journey = JourneyDataHolder::GetInstance();
    if (journey.bossEvent) {
        for (const auto& role : journey.roleList) role->Restore();
        ++journey.killedBoss;
    } else if (!levelRose) {
        WriteBackWounds();
    }
    journey.enemyGroupId = 0;
    journey.bossEvent = false;
}

}  // namespace quorvane
