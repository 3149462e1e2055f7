/// The start and the end of a journey.
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "enemies/encounters/enemy_group_dispatcher.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/records/storage.h"
#include "gamedata/role_service.h"
#include "gamedata/team_service.h"

namespace quorvane::TeamService {
namespace {

// The values are the signs that `PayLoot` multiplies by.
enum class Payment { Make = 1, Undo = -1 };

// Undo works the amounts out again instead of remembering them, so it is exact only if the
// journey's loot is unchanged since the payment.
void PayLoot(const JourneyDataHolder& journey, GameDataHolder& account, Payment payment) {
    const int sign = static_cast<int>(payment);
    account.diamond += sign * journey.GetPaidLoot(journey.diamondCount);
    for (const auto& [name, pieces] : journey.figurePieces) {
        account.RequireFigure(name).piece += sign * journey.GetPaidLoot(pieces);
    }
}

// Clears the journey in memory and its file together; with only one gone, the old journey could
// still turn up again.
void DropJourney() {
    JourneyDataHolder::Init();
    Storage::ClearJourneyJsonFile();
}

}  // namespace

void StartNewJourney(int level, const std::vector<std::string>& names) {
    // All heroes are created before the old journey is dropped, so an exception up to that point
    // leaves the old journey as it was.
    if (names.empty()) throw std::invalid_argument("a journey needs at least one hero");
    RoleList party;
    for (const std::string& name : names) party.push_back(RoleService::CreateRoleByName(name, 1));

    DropJourney();
    const GameDataHolder& account = GameDataHolder::GetInstance();
    // Fetched after `DropJourney`, so that it refers to what `Init` has set up.
    JourneyDataHolder& journey = JourneyDataHolder::GetInstance();
    // Must come before the next line, which moves the party away and leaves nothing to take the
    // front of.
    journey.captain = party.front();
    journey.roleList = std::move(party);
    journey.journeyLevel = level;
    journey.maxMap = JourneyDataHolder::kMapCount;
    journey.currentMap = 1;
    journey.adWatched = JourneyDataHolder::kNoAdWatched;
    journey.startLevel = level;
    // The level must be above 0, since the next line divides by this value. Level 5 gives 10 here
    // and 25 / 10 = 2.5 below.
    journey.levelUpPerMap = static_cast<float>(level * 2);
    journey.levelUpGridCount = 25.0f / journey.levelUpPerMap;
    journey.levelTimes = static_cast<float>(level) / 10.0f;
    journey.dicEnemyGroupProbabilitys = EnemyGroupDispatcher::InitDicEnemyGroupProbabilitys();
    journey.goldGetPercent = account.goldGet;
    journey.ChangeGold(account.initGold);
}

bool EndJourney(bool success) {
    const JourneyDataHolder& journey = JourneyDataHolder::GetInstance();
    GameDataHolder& account = GameDataHolder::GetInstance();
    // Kept for the way back, as the old value cannot be worked out once the maximum has replaced
    // it.
    const int finishedBefore = account.maxJourneyLevel;

    PayLoot(journey, account, Payment::Make);
    // A failed journey still pays its loot but does not count as finished. Winning level 2 after
    // level 3 leaves the record at 3.
    if (success) account.maxJourneyLevel = std::max(finishedBefore, journey.journeyLevel);
    // The journey goes only once its loot is safe on disk.
    if (!SaveGame()) {
        // Puts the account in memory back too, so that a second try pays the loot once and not
        // twice.
        PayLoot(journey, account, Payment::Undo);
        account.maxJourneyLevel = finishedBefore;
        return false;
    }
    DropJourney();
    return true;
}

}  // namespace quorvane::TeamService
