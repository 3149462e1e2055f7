/*
 * Keeps, for each enemy, how much threat every party unit has drawn, and ranks the units by it.
 * `CalThreat` scales damage or support by passives, runes and skill, then passes it to
 * `ChangeThreat`, which may divert part to a protector. `AddCharacter` and `RemoveCharacter` keep
 * the tables and the party list in step, so units must be entered before their threat can count.
 */
#include "battle/threat_service.h"

#include <algorithm>

#include "battle/character_controller.h"
#include "foundation/numbers.h"
#include "skills/active/active_skill.h"
#include "skills/buffs/modifier_buffs.h"
#include "skills/buffs/over_time_buffs.h"
#include "skills/passives/hero_passives.h"
#include "skills/passives/rune_skills.h"

namespace quorvane {
namespace {

/// The share of its threat that a unit under a protecting blessing keeps.
constexpr int kProtectedPercent = 30;

// A main property of 25 gives 37.5, cut to 37.
int StartingThreat(const CharacterController& unit) {
    return unit.csp.PassiveSkillContains<IronWill>()
               ? Truncate(1.5 * unit.status.GetMain(unit.csp.mainProperty))
               : 0;
}

// The factors multiply: 100 with `IronWill` and `HateVortex` becomes 225. The result stays a float
// so that the caller cuts it to a whole number only once, after any split.
float ScaledThreat(const CharacterStandardProperty& csp, int value, const ActiveSkill* skill) {
    auto threat = static_cast<float>(value);
    if (skill && skill->SkillEnhancementsContains(SkillEnhancementType::ReduceThreat)) threat *= 0.5f;
    if (csp.PassiveSkillContains<IronWill>()) threat *= 1.5f;
    if (csp.PassiveSkillContains<HateVortex>()) threat *= 1.5f;
    if (csp.GetRuneLevel<RuneSkillJuXiang>() >= 2) threat *= 1.5f;
    if (csp.GetRuneLevel<RuneSkillChanChu>() >= 2) threat *= 0.5f;
    if (csp.PassiveSkillContains<ThreatContain>()) threat *= 0.5f;
    return threat;
}

/// 0 when nobody protects the unit.
int ProtectorOf(int id) {
    const CharacterPtr unit = BattleDataHolder::GetActiveCharacterById(id);
    const auto blessing = unit ? unit->status.GetBuffByType<BuffProtectingBlessing>() : nullptr;
    // 0 can stand for nobody because `SlotTable` never finds an entry under that ID.
    return blessing ? blessing->GetCasterId() : 0;
}

}  // namespace

// Replaces the party list along with the tables, so it has to run before the new battle's units
// are added.
void ThreatService::Init() { *this = {}; }

void ThreatService::AddCharacter(int id) {
    const CharacterPtr unit = BattleDataHolder::GetActiveCharacterById(id);
    if (!unit) return;
    if (unit->isEnemy) {
        SlotTable<int> table;
        // Units already in the party start at 0 here; starting threat goes only to enemies entered
        // before the unit joins.
        for (const int playerId : playerList_) table.Add(playerId, 0);
        return threatDics_.Add(id, std::move(table));
    }
    playerList_.push_back(id);
    for (auto& [enemyId, table] : threatDics_.Entries()) table.Add(id, StartingThreat(*unit));
}

void ThreatService::RemoveCharacter(int id) {
    threatDics_.Remove(id);
    std::erase(playerList_, id);
    // The ID may be of either side; removing one that a table lacks does nothing.
    for (auto& [enemyId, table] : threatDics_.Entries()) table.Remove(id);
}

void ThreatService::CalThreat(int selfId, int aimId, int value, bool isDam, const ActiveSkill* activeSkill) {
    const CharacterPtr unit = BattleDataHolder::GetActiveCharacterById(selfId);
    if (!unit || unit->isEnemy || value <= 0) return;
    const float threat = ScaledThreat(unit->csp, value, activeSkill);
    if (isDam) return ChangeThreat(selfId, aimId, Truncate(threat));

    const std::vector<int> enemyIds = BattleDataHolder::GetAllAliveEnemyIds();
    if (enemyIds.empty()) return;
    // 100 of support on three enemies adds 33 to each, or 23 with `Devout`.
    float share = threat / static_cast<float>(enemyIds.size());
    if (unit->csp.PassiveSkillContains<Devout>()) share *= 0.7f;
    for (const int enemyId : enemyIds) ChangeThreat(selfId, enemyId, Truncate(share));
}

// Both IDs must be in the tables, which is what filters out other pairs. Only gains are shared
// with a protector, who must be in the same enemy's table; losses fall on the unit alone and stop
// at 0.
void ThreatService::ChangeThreat(int selfId, int aimId, int val) {
    SlotTable<int>* table = threatDics_.Find(aimId);
    int* threat = table ? table->Find(selfId) : nullptr;
    if (!threat) return;
    if (int* protector = val > 0 ? table->Find(ProtectorOf(selfId)) : nullptr) {
        // The protector gets the remainder, so rounding loses nothing: 50 splits into 15 and 35, 5
        // into 1 and 4.
        const int kept = val * kProtectedPercent / 100;
        *threat += kept;
        *protector += val - kept;
    } else {
        *threat = std::max(*threat + val, 0);
    }
}

std::vector<int> ThreatService::GetThreatListOfEnemy(int enemyId) const {
    const SlotTable<int>* table = threatDics_.Find(enemyId);
    if (!table) return {};
    CharacterList units;
    for (const auto& [id, threat] : table->Entries()) {
        CharacterPtr unit = BattleDataHolder::GetActiveCharacterById(id);
        if (unit && unit->status.IsAlive()) units.push_back(std::move(unit));
    }
    std::ranges::stable_sort(units, {}, [table](const CharacterPtr& unit) {
        // Negated so that the ascending sort puts the highest threat first. The stable sort leaves
        // full ties in table order.
        return std::pair(-*table->Find(unit->id), unit->profession);
    });
    return BattleDataHolder::IdsOf(units);
}

int ThreatService::GetThreatValue(int enemyId, int playerId) const {
    const SlotTable<int>* table = threatDics_.Find(enemyId);
    const int* threat = table ? table->Find(playerId) : nullptr;
    // An unknown pair reads the same as no threat.
    return threat ? *threat : 0;
}

}  // namespace quorvane
