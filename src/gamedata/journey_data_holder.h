/// The state of the running journey. It never saves itself: whoever changes it decides when.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run_state.h"
#include "foundation/enums.h"
#include "gamedata/journey_event.h"
#include "gamedata/name_table.h"
#include "gamedata/role.h"
#include "gamedata/rune.h"

namespace quorvane {

/// Encounter tier → encounter ID → weight of that encounter in the tier's next draw.
using EnemyGroupWeights = std::map<int, std::map<int, int>>;

struct JourneyDataHolder {
    static constexpr int kMaxJourneyLevel = 10;
    static constexpr int kMapCount = 10;
    static constexpr int kGridCount = 23;
    static constexpr int kMaxPartySize = 8;
    static constexpr int kTavernOffers = 3;
    static constexpr int kShopOffers = 5;
    static constexpr int kMaxFinalAds = 3;
    /// The `refreshGold` of a shop or tavern that has not drawn its offers yet.
    static constexpr int kNoOffers = -1;
    static constexpr std::string_view kNoAdWatched = "NNNNNNNNNN";

    int journeyLevel = 0;  ///< The chosen difficulty, from 1.
    int maxMap = 0;        ///< Pages of the journey; 0 while there is no journey.
    int currentMap = 0;    ///< From 1.
    MapSafety mapSafety = MapSafety::Safe;
    std::map<int, MapGridType> dicMapGridType;  ///< The cells of the current page, by index.
    EnemyGroupWeights dicEnemyGroupProbabilitys;
    int enemyGroupId = 0;  ///< The encounter of the pending battle; 0 for none.
    int currentGridIndex = 0;

    RoleList roleList;
    std::shared_ptr<Role> captain;  ///< One of `roleList`.
    RuneList unEquipedRunes;        ///< The spare runes, best first.
    int exp = 0;                    ///< Gathered toward the next level.
    int level = 1;                  ///< Shared by the whole party.
    int gold = 0;
    int goldGetPercent = 0;  ///< Percent bonus on battle gold.

    // Part of the record's format; no rule reads them.
    int startLevel = 1;
    float levelUpPerMap = 0.0f;
    float levelUpGridCount = 1.0f;
    float levelTimes = 0.1f;

    // The stop in progress.
    bool eventProcessing = false;  ///< Begun and not ended: a reloaded journey processes it again.
    bool training = false;         ///< A trainer is open. The only field that is not saved.
    bool bossEvent = false;        ///< The page's boss battle is pending.
    int refreshGold = kNoOffers;   ///< Price of the next redraw of the open rune shop or tavern.
    std::optional<RuneList> runeForBuyList = RuneList{};
    std::optional<std::vector<std::string>> tavernNames;
    std::optional<std::vector<JourneyEvent>> journeyEvents;
    std::optional<std::string> journeyEventRoleName;  ///< The party member whom the offered events concern.

    // The loot, paid into the account at the end.
    NameTable<int> figurePieces;
    int diamondCount = 0;
    int killedBoss = 0;
    std::string adWatched;  ///< Per page: "Y" once its advert was watched, else "N".
    int finalAdWatchTimes = 0;
    bool showJourneyResult = false;  ///< The journey is over and waits to be settled.
    bool journeySuccess = false;

    static JourneyDataHolder& GetInstance() { return RunState<JourneyDataHolder>(); }
    /// Back to "no journey", in place. Only `goldGetPercent` and `tavernNames` are left as they are.
    static void Init();

    /// Adds gold, or spends it if negative; callers check that there is enough.
    void ChangeGold(int change);

    void AddRole(std::shared_ptr<Role> role);
    /// The role's worn runes leave with it.
    void RemoveRole(std::shared_ptr<Role> role);
    /// Orders the party by remembered cell: front row first, then left to right.
    void SortRoles();

    /// Adds a spare rune, ahead of the others of its quality.
    void AddNewRune(std::shared_ptr<Rune> newRune);
    void RemoveRune(std::shared_ptr<Rune> rune);
    bool IsSpare(const std::shared_ptr<Rune>& rune) const;
    /// The effects of the spare and worn runes, the most frequent first.
    std::vector<RuneEffectCount> GetAllRuneEffects() const;

    /// The experience that it takes to leave the current level.
    int GetNextExp() const;
    /// Adds experience, gives the party every level gained, and answers the new level.
    int AddExp(int newExp);

    /// The extra multiple of the loot that bosses and final adverts have earned.
    float GetCurrentRewardTimes() const;
    /// What a gathered amount of diamonds or pieces pays at the end.
    int GetPaidLoot(int gathered) const;
};

}  // namespace quorvane
