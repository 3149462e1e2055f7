/*
 * Keeps the units of the running battle in several indexes at once: a list of all that were made,
 * a table by ID of those on the field, and a map from cell to unit. Creating a unit enters it in
 * all three, and recycling it removes it from the last two. Queries by side, name or condition
 * filter the field table. The cell map is keyed separately from each unit's own status.pos, so
 * whoever moves a unit must change both. Reserves, fallen heroes and statistics are kept beside
 * these indexes.
 */
#include "battle/battle_data_holder.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "battle/character_controller.h"
#include "battle/position_service.h"
#include "battle/slot_table.h"
#include "engine/run_state.h"
#include "foundation/common_util.h"

namespace quorvane::BattleDataHolder {
namespace {

/// What each battle starts afresh.
struct Tables {
    // Nothing is taken out of this list during a battle, so a unit's object outlives its removal
    // from the field.
    CharacterList createdCharacters;
    SlotTable<CharacterPtr> activeCharacters;
    // Also holds the units in prepare slots, whose cells need not be in posSet. It must never keep
    // an empty pointer, since a cell counts as occupied as soon as it has an entry.
    std::map<Cell, CharacterPtr> dicPos;
    SlotTable<CharacterPtr> deadPlayer;
    CharacterList characterToTransform;
    std::vector<std::shared_ptr<Role>> benches;
    // Free of duplicates through AddPosSet. Its order matters, because the searches for free cells
    // follow it.
    std::vector<Cell> posSet;
};

// The members outside the tables outlast InitBattleDataHolder: the statistics are reset by
// InitStatistics, and the ID counter runs on.
struct Registry {
    Tables tables;
    // If one battle makes units 1 to 9, the next begins with 10. IDs start above zero, and Credit
    // relies on that when it takes a summonerId of zero or less to mean no summoner.
    int seqId = 1;
    BattleStatistics statistics;
    std::shared_ptr<EnemyGroup> enemyGroup;
    bool characterDeatilOpened = false;
};

Registry& State() { return RunState<Registry>(); }
Tables& Current() { return State().tables; }

// Hands out a copy of the shared pointer, so the result stays valid when the table entry is
// removed.
CharacterPtr OrNone(const CharacterPtr* found) { return found ? *found : nullptr; }

template <class Test>
CharacterPtr FirstWhere(Test test) {
    // Walks the live table without copying it, so the test must not add or remove units.
    for (const auto& [id, unit] : Current().activeCharacters.Entries()) {
        if (test(*unit)) return unit;
    }
    return nullptr;
}

template <class Test>
CharacterList AllWhere(Test test) {
    CharacterList found;
    for (const auto& [id, unit] : Current().activeCharacters.Entries()) {
        if (test(*unit)) found.push_back(unit);
    }
    return found;
}

CharacterList Side(bool isEnemy) {
    return AllWhere([isEnemy](const CharacterController& unit) { return unit.isEnemy == isEnemy; });
}

// If unit 12 is on the field with summonerId 3 and does 20 damage, entry 3 grows by 20. Only one
// step is followed. The summoner is looked up through the field table, so an ID that has left the
// field is credited as it stands.
void Credit(BattleStatistics::Table& table, int id, int val) {
    const CharacterPtr unit = GetActiveCharacterById(id);
    const int credited = unit && unit->summonerId > 0 ? unit->summonerId : id;
    const auto entry = std::ranges::find(table, credited, &BattleStatistics::Entry::id);
    if (entry != table.end()) entry->value += val;
}

}  // namespace

void InitBattleDataHolder() { Current() = {}; }

CharacterPtr CreateNewCharacter(Cell pos, Sprite image, Color color) {
    Tables& tables = Current();
    // Checked before an ID is drawn or a table touched, so a refused call changes nothing.
    if (tables.dicPos.contains(pos)) throw std::logic_error("A unit was made on an occupied cell");
    auto unit = std::make_shared<CharacterController>(State().seqId++, pos, image, color);
    tables.createdCharacters.push_back(unit);
    tables.activeCharacters.Add(unit->id, unit);
    tables.dicPos.emplace(pos, unit);
    return unit;
}

void RecycleActiveCharacter(int id) {
    const CharacterPtr unit = GetActiveCharacterById(id);
    if (!unit) return;
    // The cell is found through the unit's own status.pos, which must agree with the map here; a
    // stale position would free the wrong cell and leave the unit's real one occupied.
    Current().dicPos.erase(unit->status.pos);
    Current().activeCharacters.Remove(id);
}

CharacterPtr GetActiveCharacterById(int id) { return OrNone(Current().activeCharacters.Find(id)); }

CharacterPtr GetActiveCharacterByPos(Cell pos) {
    const auto found = Current().dicPos.find(pos);
    return found == Current().dicPos.end() ? nullptr : found->second;
}

CharacterPtr GetActivePlayerByName(std::string_view name) {
    return FirstWhere(
        [name](const CharacterController& unit) { return !unit.isEnemy && unit.characterName == name; });
}

CharacterPtr GetActiveCharacterByName(std::string_view name) {
    return FirstWhere([name](const CharacterController& unit) { return unit.characterName == name; });
}

CharacterPtr GetDeadPlayerById(int id) { return OrNone(Current().deadPlayer.Find(id)); }

CharacterPtr FindActiveCharacter(bool (*test)(const CharacterController&)) { return FirstWhere(test); }

CharacterPtr GetActingCharacter() { return FirstWhere(std::mem_fn(&CharacterController::IsActing)); }

bool IsActionRunning() {
    return nullptr != FirstWhere([](const CharacterController& unit) {
               return unit.IsActing() || unit.HasQueuedSkill() || !unit.status.IsAlive();
           });
}

CharacterList GetAllActiveCharacters() {
    return AllWhere([](const CharacterController&) { return true; });
}

CharacterList GetAllActiveEnemys() { return Side(true); }
std::vector<int> GetAllAliveEnemyIds() { return IdsOf(Side(true)); }
CharacterList GetAllAlivePlayers() { return Side(false); }
std::vector<int> GetAllAlivePlayerIds() { return IdsOf(Side(false)); }

// The side is read from the unit itself, so it has to be on the field even when it is left out of
// the result.
CharacterList GetAllAliveTeammates(int id, bool includeSelf) {
    const CharacterPtr self = GetActiveCharacterById(id);
    if (!self) return {};
    CharacterList teammates = Side(self->isEnemy);
    if (!includeSelf) std::erase(teammates, self);
    return teammates;
}

CharacterList GetAllAliveOpponents(int id) {
    const CharacterPtr self = GetActiveCharacterById(id);
    return self ? Side(!self->isEnemy) : CharacterList{};
}

std::vector<int> GetAllAliveOpponentIds(int id) { return IdsOf(GetAllAliveOpponents(id)); }

CharacterList GetAllActiveTeammatesByName(std::string_view name, int id) {
    CharacterList teammates = GetAllAliveTeammates(id, true);
    std::erase_if(teammates, [name](const CharacterPtr& unit) { return unit->characterName != name; });
    return teammates;
}

CharacterList GetDeadPlayers() {
    CharacterList fallen;
    for (const auto& [id, unit] : Current().deadPlayer.Entries()) fallen.push_back(unit);
    return fallen;
}

CharacterList GetAllPlayers() {
    CharacterList players = GetAllAlivePlayers();
    // Moves the pointers out of the temporary list only; the table of the fallen keeps its own.
    std::ranges::move(GetDeadPlayers(), std::back_inserter(players));
    return players;
}

const CharacterList& GetAllCreatedCharacters() { return Current().createdCharacters; }

std::vector<int> IdsOf(const CharacterList& characters) {
    std::vector<int> ids;
    ids.reserve(characters.size());
    for (const CharacterPtr& unit : characters) ids.push_back(unit->id);
    return ids;
}

bool ChangeCharacterPosForDicPos(Cell from, Cell to, bool force) {
    auto& dicPos = Current().dicPos;
    // Tested first because the subscript used below would create an entry for a missing cell.
    if (!dicPos.contains(from)) return false;
    // Staying put succeeds even without force; the next test would otherwise take the unit itself
    // for an obstacle.
    if (from == to) return true;
    if (dicPos.contains(to) && !force) return false;
    // On a free target the subscript creates an empty pointer, which the swap carries over to the
    // old cell, where the next line erases it. A move from (1, 2) to a free (3, 2) thus leaves one
    // entry, on (3, 2). If a unit stood there and force is set, both entries stay, exchanged.
    std::swap(dicPos[from], dicPos[to]);
    if (!dicPos[from]) dicPos.erase(from);
    return true;
}

const std::vector<Cell>& GetPosSet() { return Current().posSet; }
void ClearPosSet() { Current().posSet.clear(); }

bool AddPosSet(Cell pos) {
    if (PosSetContains(pos)) return false;
    Current().posSet.push_back(pos);
    return true;
}

bool PosSetContains(Cell pos) { return std::ranges::find(GetPosSet(), pos) != GetPosSet().end(); }
// A cell outside the board's list is never free, even when nobody stands on it.
bool IsFreePos(Cell pos) { return PosSetContains(pos) && !Current().dicPos.contains(pos); }

std::vector<Cell> GetFreePos() {
    std::vector<Cell> cells = GetPosSet();
    std::erase_if(cells, [](Cell cell) { return Current().dicPos.contains(cell); });
    return cells;
}

std::vector<Cell> GetFreePosInRange(Cell center, int range) {
    std::vector<Cell> cells = GetFreePos();
    // Cells at exactly the given distance are kept.
    std::erase_if(cells, [=](Cell cell) { return PositionService::GetDistance(center, cell) > range; });
    return cells;
}

std::optional<Cell> GetRandomFreePos() {
    const std::vector<Cell> cells = GetFreePos();
    if (cells.empty()) return std::nullopt;
    // The count is passed as the upper bound, so this relies on GetRandomInt leaving that bound
    // out: five cells allow the indices 0 to 4.
    return cells[CommonUtil::GetRandomInt(0, static_cast<int>(cells.size()))];
}

std::optional<Cell> GetNearestFreePos(Cell center) {
    const std::vector<Cell> cells = GetFreePos();
    if (cells.empty()) return std::nullopt;
    // std::ranges::min needs at least one element, hence the check above. It returns the first of
    // equal elements, and the list keeps the order of posSet.
    return std::ranges::min(cells, {}, [=](Cell cell) { return PositionService::GetDistance(center, cell); });
}

void AddDeadPlayer(const CharacterPtr& character) {
    if (!character->isEnemy) Current().deadPlayer.Add(character->id, character);
}

const std::vector<std::shared_ptr<Role>>& GetBenches() { return Current().benches; }
void AddBench(std::shared_ptr<Role> role) { Current().benches.push_back(std::move(role)); }

void RemoveBench(const Role& role) {
    // Compares addresses, not contents, so it must be given the very object that was benched. Only
    // the address is used, so the call works even if the bench holds the role's last owner.
    std::erase_if(Current().benches, [gone = &role](const auto& bench) { return bench.get() == gone; });
}

const CharacterList& GetCharacterToTransform() { return Current().characterToTransform; }

void AddCharacterToTransform(CharacterPtr character) {
    Current().characterToTransform.push_back(std::move(character));
}

void RemoveCharacterToTransform(int id) {
    std::erase_if(Current().characterToTransform, [id](const CharacterPtr& unit) { return unit->id == id; });
}

bool IsReserveAwaited() { return !GetBenches().empty() && !GetCharacterToTransform().empty(); }

CharacterPtr NextCharacterToTransform() {
    // Once the list is cleared, the line below finds nobody waiting and gives none. If only the
    // reserves are missing, the answer is also none but the heroes stay listed.
    if (GetFreePos().empty()) Current().characterToTransform.clear();
    return IsReserveAwaited() ? GetCharacterToTransform().front() : nullptr;
}

const BattleStatistics& GetStatistics() { return State().statistics; }

void InitStatistics() {
    State().statistics = {};
    // The tables have just been emptied and IDs are unique, so the check for double entries cannot
    // fail here.
    for (const int id : GetAllAlivePlayerIds()) AddCharacterToStatistics(id);
}

void AddCharacterToStatistics(int id) {
    // The names are bound by position, so they depend on the order of the members in
    // BattleStatistics.
    auto& [damage, heal, defend] = State().statistics;
    // One table is enough to look at, because the loop below enters a unit in all three together.
    if (std::ranges::count(damage, id, &BattleStatistics::Entry::id) > 0) {
        throw std::logic_error("A unit was entered twice in the statistics");
    }
    for (BattleStatistics::Table* table : {&damage, &heal, &defend}) table->push_back({.id = id});
}

void AddDamageStatistics(int id, int val) { Credit(State().statistics.damageStatistics, id, val); }
void AddHealStatistics(int id, int val) { Credit(State().statistics.healStatistics, id, val); }
void AddDefendStatistics(int id, int val) { Credit(State().statistics.defendStatistics, id, val); }

std::shared_ptr<EnemyGroup> GetEnemyGroup() { return State().enemyGroup; }
void SetEnemyGroup(std::shared_ptr<EnemyGroup> enemyGroup) { State().enemyGroup = std::move(enemyGroup); }

// Returns a reference so that callers can assign through it, as EndBattle does when it closes the
// popups.
bool& CharacterDeatilOpened() { return State().characterDeatilOpened; }

}  // namespace quorvane::BattleDataHolder
