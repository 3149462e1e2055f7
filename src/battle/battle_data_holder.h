/// The registry of the running battle: who stands where, who has fallen, who waits, and the statistics.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/geometry.h"

namespace quorvane {

class CharacterController;
class EnemyGroup;
class Role;

using CharacterPtr = std::shared_ptr<CharacterController>;
using CharacterList = std::vector<CharacterPtr>;

/// What the party's units did in this battle, each table in the order they entered it.
struct BattleStatistics {
    struct Entry {
        int id = 0;
        int value = 0;
    };
    using Table = std::vector<Entry>;

    Table damageStatistics;
    Table healStatistics;
    Table defendStatistics;
};

/// "Alive" and "Active" both mean on the field: a unit without hit points is listed until its death has been
/// handled. Lists are fresh copies in the registry's order, so units may come and go while one is walked.
/// An ID that is not on the field gives none, an empty list or no effect.
namespace BattleDataHolder {

/// Empties the tables for a new battle. Unit IDs go on counting, so an ID names one unit of one battle.
void InitBattleDataHolder();

/// Registers a new unit on a free cell and gives it a figure; the caller binds it with `Init`.
/// `BringIntoBattle` does all of this for a unit that joins a running battle.
CharacterPtr CreateNewCharacter(Cell pos, Sprite image, Color color = {1, 1, 1, 1});
/// Takes a unit off the field and frees its cell; its figure is left to the caller.
void RecycleActiveCharacter(int id);

CharacterPtr GetActiveCharacterById(int id);
CharacterPtr GetActiveCharacterByPos(Cell pos);
CharacterPtr GetActivePlayerByName(std::string_view name);
CharacterPtr GetActiveCharacterByName(std::string_view name);
CharacterPtr GetDeadPlayerById(int id);
/// The first unit on the field that passes the test; builds no list.
CharacterPtr FindActiveCharacter(bool (*test)(const CharacterController&));
/// The unit whose turn has begun and who has not cast yet; none between turns.
CharacterPtr GetActingCharacter();
/// Whether a turn's action, a queued derived cast or a death is still to be resolved.
bool IsActionRunning();

CharacterList GetAllActiveCharacters();
CharacterList GetAllActiveEnemys();
std::vector<int> GetAllAliveEnemyIds();
CharacterList GetAllAlivePlayers();
std::vector<int> GetAllAlivePlayerIds();
CharacterList GetAllAliveTeammates(int id, bool includeSelf);
CharacterList GetAllAliveOpponents(int id);
std::vector<int> GetAllAliveOpponentIds(int id);
/// The units of that name on the side of unit `id`, itself included.
CharacterList GetAllActiveTeammatesByName(std::string_view name, int id);
CharacterList GetDeadPlayers();
/// The party's units on the field, then its fallen ones.
CharacterList GetAllPlayers();
/// Every unit made for this battle, wherever it is now, in the order of their IDs.
const CharacterList& GetAllCreatedCharacters();
std::vector<int> IdsOf(const CharacterList& characters);

/// Moves the cell entry of the unit on `from`; with `force` it swaps with a unit on `to`. The units' own
/// `status.pos` and figures are left to the caller.
bool ChangeCharacterPosForDicPos(Cell from, Cell to, bool force);

/// The board's cells in board order: by column, then by row.
const std::vector<Cell>& GetPosSet();
void ClearPosSet();
bool AddPosSet(Cell pos);
bool PosSetContains(Cell pos);
/// Whether this is a board cell on which nobody stands.
bool IsFreePos(Cell pos);
std::vector<Cell> GetFreePos();
std::vector<Cell> GetFreePosInRange(Cell center, int range);
std::optional<Cell> GetRandomFreePos();
/// The free cell nearest to `center`, which may be `center` itself; ties go by board order.
std::optional<Cell> GetNearestFreePos(Cell center);

/// Records a fallen unit of the party's side; an enemy is ignored.
void AddDeadPlayer(const CharacterPtr& character);

/// The reserves, in the order they were benched.
const std::vector<std::shared_ptr<Role>>& GetBenches();
void AddBench(std::shared_ptr<Role> role);
void RemoveBench(const Role& role);

/// The fallen heroes that wait for a reserve, first fallen first.
const CharacterList& GetCharacterToTransform();
void AddCharacterToTransform(CharacterPtr character);
void RemoveCharacterToTransform(int id);
/// Whether a fallen hero waits and there is a reserve to take its place.
bool IsReserveAwaited();
/// The fallen hero to be replaced next, if any. On a full board the waiting heroes are given up.
CharacterPtr NextCharacterToTransform();

const BattleStatistics& GetStatistics();
/// New tables with an entry for each of the party's units on the field.
void InitStatistics();
void AddCharacterToStatistics(int id);
/// A summon's amounts count for its summoner; those of a unit without an entry are dropped.
void AddDamageStatistics(int id, int val);
void AddHealStatistics(int id, int val);
void AddDefendStatistics(int id, int val);

/// The encounter being fought.
std::shared_ptr<EnemyGroup> GetEnemyGroup();
void SetEnemyGroup(std::shared_ptr<EnemyGroup> enemyGroup);

/// True exactly while the unit detail popup is shown.
bool& CharacterDeatilOpened();

}  // namespace BattleDataHolder
}  // namespace quorvane
