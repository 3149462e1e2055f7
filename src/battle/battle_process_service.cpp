/*
 * Keeps the units of a battle sorted by delay and turns a cast into added delay. SkillDelay works
 * out the cost and hands it to AddDelay, which changes the number in place and notes the unit in
 * addedDelays_, so the list can be out of order for a while. ReorderPosition then moves the noted
 * units and empties the notes. AlignDelayOfFirstNode and GetFirstCharacterId rely on the front of
 * the list, so they belong after a reorder.
 */
#include "battle/battle_process_service.h"

#include <algorithm>
#include <cmath>

#include "battle/character_controller.h"
#include "foundation/common_util.h"
#include "foundation/numbers.h"
#include "skills/active/active_skill.h"
#include "skills/active/warrior_skills.h"
#include "skills/buffs/buff.h"
#include "skills/passives/enemy_passives.h"
#include "skills/passives/rune_skills.h"

namespace quorvane {
namespace {

using UnitDelay = BattleProcessService::UnitDelay;

constexpr int kSlowestDelay = 500;
constexpr int kStartSpread = 15;

/// The lower rank acts first: by delay, then by speed, then the party before the enemy.
auto Rank(UnitDelay node) {
    // Speed is negated so that the faster unit ranks lower: at equal delay, speed 30 gives -30 and
    // goes before -20. An id without an active unit ranks as speed 0 on the party's side.
    const CharacterPtr unit = BattleDataHolder::GetActiveCharacterById(node.id);
    return std::tuple(node.delay, unit ? -unit->status.GetSpd() : 0, unit && unit->isEnemy);
}

float CastDelay(const CharacterController& caster, const ActiveSkill& skill) {
    const CharacterStatus& status = caster.status;
    const CharacterStandardProperty& csp = caster.csp;
    if (typeid(skill) == typeid(Fast) && skill.SkillEnhancementsContains(SkillEnhancementType::Extra2))
        return 0;

    // Flat additions come before the percentages, which therefore scale them too. Speed 100 gives
    // 50; a skill delay of 10 and a buff of +10 make 70, a +20% buff makes 84, and the Delay
    // enhancement leaves 67.2, which SkillDelay truncates.
    auto delay = static_cast<float>(BattleProcessService::SpeedToDelay(status.GetSpd()) + skill.GetDelay());
    for (const auto& buff : status.buffs) delay += static_cast<float>(buff->IncreaseSkillDelay());
    for (const auto& buff : status.buffs) {
        delay *= static_cast<float>(buff->IncreaseSkillDelayPercent() + 100) / 100.0f;
    }
    if (skill.SkillEnhancementsContains(SkillEnhancementType::Delay)) delay *= 0.8f;
    if (const auto* zhuQue = csp.GetPassiveSkillByType<RuneSkillZhuQue>()) {
        delay *= static_cast<float>(100 - zhuQue->GetPercent()) / 100.0f;
    }
    if (csp.GetRuneLevel<RuneSkillLieYing>() >= 2) delay *= 0.8f;
    if (csp.PassiveSkillContains<Bloodrage>() && status.curHP < status.GetMaxHP() / 2) delay *= 0.5f;
    return delay;
}

}  // namespace

int BattleProcessService::SpeedToDelay(int spd) {
    // Four times the speed halves the delay: 25 gives 100 and 100 gives 50. The test keeps 0 and
    // negative speeds away from the root and the division.
    return spd < 1 ? kSlowestDelay : Truncate(kSlowestDelay / std::sqrt(static_cast<double>(spd)));
}

void BattleProcessService::NewBattleParpered() { *this = {}; }

void BattleProcessService::AddNewCharacterController(int id, bool isTotem) {
    const CharacterPtr unit = BattleDataHolder::GetActiveCharacterById(id);
    if (!unit) return;
    const int spread = CommonUtil::GetRandomInt(0, kStartSpread);
    const UnitDelay node{id, isTotem ? 0 : SpeedToDelay(unit->status.GetSpd()) + spread};
    addedDelays_.push_back(node);
    InsertNewNodeIntoDelayList(node);
}

void BattleProcessService::RemoveCharacter(int id) {
    const auto isUnit = [id](UnitDelay node) { return node.id == id; };
    std::erase_if(delayList_, isUnit);
    std::erase_if(addedDelays_, isUnit);
}

void BattleProcessService::AddDelay(int id, int delay) {
    const auto node = std::ranges::find(delayList_, id, &UnitDelay::id);
    if (node == delayList_.end()) return;
    // Holds the cut, not just the result, to what the unit has: at delay 30, a change of -50
    // becomes -30, and that is what gets noted.
    const int change = std::max(delay, -node->delay);
    node->delay += change;

    const auto added = std::ranges::find(addedDelays_, id, &UnitDelay::id);
    if (added == addedDelays_.end()) return addedDelays_.push_back({id, change});
    // Replaces the earlier note instead of adding to it. The order does not suffer, since
    // ReorderPosition reads the full delay from delayList_.
    added->delay = change;
}

void BattleProcessService::SkillDelay(int id, const ActiveSkill& skill) {
    const CharacterPtr caster = BattleDataHolder::GetActiveCharacterById(id);
    if (caster && skill.GetDelay() != kNoDelay) AddDelay(id, Truncate(CastDelay(*caster, skill)));
}

void BattleProcessService::InsertNewNodeIntoDelayList(UnitDelay node) {
    const auto rank = Rank(node);
    // Needs a list that is already sorted. A node of equal rank goes behind those present.
    const auto later = std::ranges::find_if(delayList_, [&](UnitDelay other) { return rank < Rank(other); });
    delayList_.insert(later, node);
}

void BattleProcessService::ReorderPosition() {
    std::vector<UnitDelay> changed = std::exchange(addedDelays_, {});
    for (UnitDelay& node : changed) {
        // The noted change gives way to the full delay, which must be read before the removal;
        // afterwards the lookup would answer -1.
        node.delay = GetDelayValue(node.id);
        RemoveCharacter(node.id);
    }
    // Starts once all changed units are out, so that none is placed by comparison with another's
    // outdated position.
    for (const UnitDelay node : changed) InsertNewNodeIntoDelayList(node);
}

int BattleProcessService::AlignDelayOfFirstNode() {
    // Delays of 12, 30 and 45 become 0, 18 and 33, and the answer is 12.
    const int first = delayList_.empty() ? 0 : delayList_.front().delay;
    for (UnitDelay& node : delayList_) node.delay -= first;
    return first;
}

int BattleProcessService::GetFirstCharacterId() const {
    return delayList_.empty() ? 0 : delayList_.front().id;
}

int BattleProcessService::GetDelayValue(int id) const {
    const auto node = std::ranges::find(delayList_, id, &UnitDelay::id);
    return node == delayList_.end() ? -1 : node->delay;
}

}  // namespace quorvane
