/*
 * Looks units up by ID and posts changes to the message queue, so that skills and buffs share one
 * way to find a unit, gather its neighbours and show a number over it.
 */
#include "skills/resolution/units.h"

#include <fmt/format.h>

#include <stdexcept>

#include "battle/position_service.h"
#include "foundation/message_queue.h"

namespace quorvane {

CharacterController& UnitOnField(int id) {
    const CharacterPtr unit = BattleDataHolder::GetActiveCharacterById(id);
    if (!unit) throw std::logic_error(fmt::format("Unit {} is not on the field", id));
    return *unit;
}

std::vector<int> UnitsAround(int aimId, int radius) {
    const CharacterController& aim = UnitOnField(aimId);
    return BattleDataHolder::IdsOf(
        PositionService::GetRolesInRange(aim.status.pos, radius, aim.isEnemy, true));
}

void ShowChange(int id, const StatusChangeEntity& change) {
    MessageQueue::Send(MessageQueueType::StatusChange, id,
                       {.hpChange = change.hpChange,
                        .shieldChange = change.shieldChange,
                        .energyChange = change.energyChange});
}

int ApplyAndShow(CharacterStatus& status, const StatusChangeEntity& change) {
    // Shows the change as asked: a heal of 50 at 80 of 100 hit points shows 50 and answers 20.
    ShowChange(status.id, change);
    return status.StatusChange(change);
}

}  // namespace quorvane
