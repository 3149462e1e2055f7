/// The rules of the account: its level, the daily box, the mall, and the start and end of a journey.
/// Each rule that changes the account saves it. Times are server times in Unix milliseconds.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/tasks/task.h"
#include "gamedata/game_data_holder.h"
#include "gamedata/level_up_entity.h"

namespace quorvane {

struct DailyBoxReward {
    Sprite portrait;
    std::string figureName;
    int figurePieces = 0;
    int diamondCount = 0;
};

namespace TeamService {

/// The account's rewards, of level 2 and up.
std::span<const LevelUpEntity> GetTeamLevelUpEntities();
/// The diamonds that it costs to leave `level`.
int GetLevelUpDiamonds(int level);
/// Buys one account level, or answers false with the reason.
bool LevelUp(std::string& errorMsg);

/// The time that one daily box takes to become ready.
std::int64_t GetBoxPeriodMills();
/// Uses up one daily box and pays it. The caller checks that one is ready.
DailyBoxReward OpenDailyBox(std::int64_t currentTimeMill);
/// Pays an opened box once more.
void GetAnotherDailyBox(const DailyBoxReward& reward);

/// A span of time as "05:12:33".
std::string FormatCountdown(std::int64_t mills);
/// The price of redrawing the mall now. Unless it is free, `nextFreeTime` gets the wait until it is.
int GetRefreshMallDiamond(std::int64_t currentTimeMill, std::string& nextFreeTime);
/// Redraws the mall if the account can pay.
void RefreshMall(std::int64_t currentTimeMill);
Good GetRandomGood();
/// Draws anew, free of charge, each list of the mall that does not hold six offers.
void CompleteMall();
/// Buys or sells that offer for `price` diamonds, or answers false with the reason.
bool Trade(int index, bool buy, int price, std::string& reason);

/// Drops any earlier journey and sets up a new one, led by the first hero. The map saves it with its first
/// page.
void StartNewJourney(int level, const std::vector<std::string>& names);
/// Pays the loot into the account and drops the journey.
/// If the account cannot be saved, answers false with nothing paid and the journey kept.
bool EndJourney(bool success);

/// False if there is no game record. Throws `RecordError`, with nothing changed, if it is unsound.
bool LoadGame();
/// False, after a log line and a tip, if the record could not be written.
bool SaveGame();

/// The game server's time, or 0 if it gave no usable answer.
Task<std::int64_t> GetServerTimeMills();

}  // namespace TeamService
}  // namespace quorvane
