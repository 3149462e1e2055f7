#include "skills/buffs/mark_buffs.h"

#include "skills/resolution/units.h"

namespace quorvane {

int BuffSetUpArrow::GetBuffTimes(int characterId) {
    const CharacterPtr unit = BattleDataHolder::GetActiveCharacterById(characterId);
    return unit ? BuffTimes<BuffSetUpArrow>(unit->status) : 0;
}

bool TotemLife::SettleInTurnEnding() {
    const CharacterPtr totem = BattleDataHolder::GetActiveCharacterById(totemId_);
    if (!totem) return true;
    if (!Buff::SettleInTurnEnding()) return false;

    // A figure leaves the board after its last floating number, so the totem shows one.
    totem->status.curHP = 0;
    ShowChange(totemId_, {});
    totem->status.StatusChange({.hpChange = -totem->status.curShield});
    return true;
}

}  // namespace quorvane
