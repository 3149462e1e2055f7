/*
 * Applies changes to a unit's hit points, shield and energy, and works out its effective
 * properties from base values and the buffs it carries. The results are not cached, so a buff
 * counts from the next getter call after it is added. StatusChange, AddBuffs and RemoveBuffs each
 * end by notifying the unit's mailbox, which is how the display learns to redraw; writing the
 * public fields directly sends nothing.
 */
#include "battle/character_status.h"

#include <algorithm>
#include <functional>

#include "foundation/message_queue.h"
#include "foundation/numbers.h"
#include "gamedata/role_status.h"
#include "skills/buffs/buff.h"

namespace quorvane {
namespace {

using Modifier = int (Buff::*)() const;

int Sum(const BuffList& buffs, Modifier flat) {
    int sum = 0;
    for (const auto& buff : buffs) sum += std::invoke(flat, *buff);
    return sum;
}

/// Each factor is a float, and their product a double.
double Scaled(int base, const BuffList& buffs, Modifier percent) {
    double value = base;
    for (const auto& buff : buffs) {
        // Percentages compound instead of adding up: 100 with +20 and +50 gives 180, not 170.
        value *= static_cast<double>(static_cast<float>(std::invoke(percent, *buff) + 100) / 100.0f);
    }
    return value;
}

int PercentAndFlat(int base, const BuffList& buffs, Modifier percent, Modifier flat) {
    // Flat bonuses are added after the percentages and are not scaled by them: 50 with +20 percent
    // and +5 gives 65. A negative result becomes 0.
    return RoundHalfEven(std::max(Scaled(base, buffs, percent) + Sum(buffs, flat), 0.0));
}

/// Every buff is one more independent chance.
int Chance(int base, const BuffList& buffs, Modifier points) {
    auto chance = static_cast<float>(base);
    for (const auto& buff : buffs) {
        // Each buff takes its share of the chance still missing: 20 with +50 gives 60, and another
        // +50 gives 80. Negative points widen the gap, so 20 with -50 falls to -20, which ends as
        // 0.
        chance = 100.0f - (100.0f - chance) * static_cast<float>(100 - std::invoke(points, *buff)) / 100.0f;
    }
    return std::max(Truncate(chance), 0);
}

}  // namespace

CharacterStatus::CharacterStatus(const RoleStatus& roleStatus, int unitId, Cell cell)
    : curHP(roleStatus.curHP),
      curShield(roleStatus.curShield),
      curEnergy(roleStatus.curEnergy),
      pos(cell),
      property(roleStatus.GetProperties()),
      id(unitId),
      level(roleStatus.GetLevel()) {}

int CharacterStatus::StatusChange(const StatusChangeEntity& change) {
    const int applied = ChangeHP(change.hpChange, change.forceMinusHP);
    ChangeShield(change.shieldChange);
    ChangeEnergy(change.energyChange);
    MessageQueue::Notify(MessageQueueType::RefreshStatusBar, id);
    return applied;
}

int CharacterStatus::ChangeHP(int amount, bool pastShield) {
    if (amount > 0) {
        // Healing stops at the maximum: at 90 of 100, a gain of 25 yields 10. If a lost buff has
        // left the unit above its maximum, the result is 0 and nothing is taken away.
        amount = std::clamp(GetMaxHP() - curHP, 0, amount);
    } else if (!pastShield) {
        // With a shield of 8, a loss of 20 empties the shield and costs 12 hit points, while a
        // loss of 5 leaves 3 shield and costs none.
        const int shieldLeft = curShield + amount;
        curShield = std::max(shieldLeft, 0);
        amount = std::min(shieldLeft, 0);
    }
    curHP += amount;
    return amount;
}

void CharacterStatus::ChangeShield(int amount) {
    if (amount < 0) curShield = std::max(curShield + amount, 0);
    // The shield is capped at the maximum hit points, and one already above that is kept but not
    // raised.
    if (amount > 0) curShield += std::clamp(GetMaxHP() - curShield, 0, amount);
}

void CharacterStatus::ChangeEnergy(int amount) {
    if (amount < 0) curEnergy = std::max(curEnergy + amount, 0);
    if (amount > 0) curEnergy = std::min(curEnergy + amount, property.maxEnergy);
}

int CharacterStatus::GetMaxHP() const {
    // The floor of 1 keeps the maximum above zero under any reduction.
    return RoundHalfEven(std::max(Scaled(property.maxHP, buffs, &Buff::IncreaseMaxHPPercent), 1.0));
}

int CharacterStatus::GetStr() const {
    return PercentAndFlat(property.str, buffs, &Buff::IncreaseStrPercent, &Buff::IncreaseStr);
}

int CharacterStatus::GetMag() const {
    return PercentAndFlat(property.mag, buffs, &Buff::IncreaseMagPercent, &Buff::IncreaseMag);
}

int CharacterStatus::GetHel() const {
    return PercentAndFlat(property.hel, buffs, &Buff::IncreaseHelPercent, &Buff::IncreaseHel);
}

int CharacterStatus::GetMain(MainProperty main) const {
    switch (main) {
        case MainProperty::MAG: return GetMag();
        case MainProperty::HEL: return GetHel();
        default: return GetStr();
    }
}

int CharacterStatus::GetDef() const {
    return PercentAndFlat(property.def, buffs, &Buff::IncreaseDefPercent, &Buff::IncreaseDef);
}

int CharacterStatus::GetMgr() const {
    return PercentAndFlat(property.mgr, buffs, &Buff::IncreaseMgrPercent, &Buff::IncreaseMgr);
}

int CharacterStatus::GetSpd() const { return std::max(property.spd + Sum(buffs, &Buff::IncreaseSpd), 1); }
int CharacterStatus::GetAgi() const { return std::max(property.agi + Sum(buffs, &Buff::IncreaseAgi), 0); }
int CharacterStatus::GetCdb() const { return std::max(property.cdb + Sum(buffs, &Buff::IncreaseCdb), 0); }
int CharacterStatus::GetMove() const { return std::max(property.mov + Sum(buffs, &Buff::IncreaseMove), 0); }

int CharacterStatus::GetRange() const {
    return std::max(property.range + Sum(buffs, &Buff::IncreaseRange), 1);
}

int CharacterStatus::GetDod() const { return Chance(property.dod, buffs, &Buff::IncreaseDod); }
int CharacterStatus::GetCri() const { return Chance(property.cri, buffs, &Buff::IncreaseCri); }

void CharacterStatus::AddBuffs(const BuffList& addedBuffs) {
    // The pointer is copied because a merge replaces it. The old buff is erased before the merged
    // one goes in, which keeps one buff per class.
    for (std::shared_ptr<Buff> buff : addedBuffs) {
        const auto carried =
            std::ranges::find_if(buffs, [&](const auto& other) { return other->IsSameClass(*buff); });
        if (carried != buffs.end()) {
            buff = (*carried)->SuperposeNewBuff(buff);
            buffs.erase(carried);
        }
        buffs.insert(buffs.begin(), std::move(buff));
    }
    MessageQueue::Notify(MessageQueueType::RefreshBuffLine, id);
}

void CharacterStatus::RemoveBuffs(const BuffList& removedBuffs) {
    // The copy is needed when the argument is buffs itself, since erasing would disturb the list
    // being walked. Buffs are matched by pointer, so another object of the same class stays.
    for (const auto& buff : BuffList(removedBuffs)) std::erase(buffs, buff);
    MessageQueue::Notify(MessageQueueType::RefreshBuffLine, id);
}

}  // namespace quorvane
