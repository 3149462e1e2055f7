/// The account level, the account's record and the server's clock.
#include "gamedata/team_service.h"

#include <exception>
#include <sstream>

#include "engine/log.h"
#include "foundation/constants.h"
#include "foundation/web_util.h"
#include "gamedata/records/codec.h"
#include "gamedata/records/storage.h"

namespace quorvane::TeamService {
namespace {

using Kind = FigureLevelUpType;

// The scale that `GetLevelUpPrice` gets for the account's level.
constexpr int kDiamondScale = 1000;

// One row per level that can be bought; level 1 is the start and has none, so row 0 belongs to
// level 2. The text repeats the row's number by hand, so both must be changed together.
constexpr LevelUpEntity kTeamRewards[kMaxLevel - 1] = {
    {2, Kind::main, 2, "所有人物主属性+2", kShared},
    {3, Kind::maxHP, 10, "所有人物最大生命+10", kShared},
    {4, Kind::spd, 2, "所有人物速度+2", kShared},
    {5, Kind::goldGet, 25, "战斗中获取的金币+25%", kShared},
    {6, Kind::cri, 10, "所有人物暴击率+10", kShared},
    {7, Kind::main, 3, "所有人物主属性+3", kShared},
    {8, Kind::maxHP, 15, "所有人物最大生命+15", kShared},
    {9, Kind::spd, 3, "所有人物速度+3", kShared},
    {10, Kind::goldGet, 25, "战斗中获取的金币+25%", kShared},
    {11, Kind::def, 3, "所有人物防御+3", kShared},
    {12, Kind::cdb, 50, "所有人物暴击伤害+50", kShared},
    {13, Kind::main, 4, "所有人物主属性+4", kShared},
    {14, Kind::maxHP, 20, "所有人物最大生命+20", kShared},
    {15, Kind::goldGet, 25, "战斗中获取的金币+25%", kShared},
    {16, Kind::spd, 4, "所有人物速度+4", kShared},
    {17, Kind::mgr, 3, "所有人物魔抗+3", kShared},
    {18, Kind::dod, 10, "所有人物闪避率+10", kShared},
    {19, Kind::main, 5, "所有人物主属性+5", kShared},
    {20, Kind::goldGet, 25, "战斗中获取的金币+25%", kShared},
    {21, Kind::maxHP, 25, "所有人物最大生命+25", kShared},
    {22, Kind::spd, 5, "所有人物速度+5", kShared},
    {23, Kind::def, 3, "所有人物防御+3", kShared},
    {24, Kind::lowerDam, 10, "所有人物伤害波动下限+10", kShared},
    {25, Kind::upperDam, 10, "所有人物伤害波动上限+10", kShared},
};

/// The number that is all there is to the answer, or 0. A time too late for the game record would lock
/// the player out once it was saved.
std::int64_t ParseTime(const std::string& answer) {
    std::istringstream text(answer);
    std::int64_t mills = 0;
    char rest = 0;
    // Reading `rest` skips white space and succeeds only if something else follows, so "1700" with
    // a line break passes, while "17.5" and "1700ms" give 0. A number too large for 64 bits fails
    // the first read. Negative numbers get through here and are turned away by the caller.
    if (!(text >> mills) || text >> rest || mills > records::kLatestTime) return 0;
    return mills;
}

}  // namespace

std::span<const LevelUpEntity> GetTeamLevelUpEntities() { return kTeamRewards; }

int GetLevelUpDiamonds(int level) { return GetLevelUpPrice(level, kDiamondScale); }

bool LevelUp(std::string& errorMsg) {
    GameDataHolder& account = GameDataHolder::GetInstance();
    const int price = GetLevelUpDiamonds(account.teamLevel);
    // Nothing is changed until both tests pass. At the top level the price does not matter, and
    // the message about the level wins. A balance equal to the price is enough.
    if (account.teamLevel >= kMaxLevel || account.diamond < price) {
        errorMsg = account.teamLevel >= kMaxLevel ? "已经满级" : "还需要更多的钻石";
        return false;
    }
    account.diamond -= price;
    ++account.teamLevel;
    // Runs after the level has gone up, so that it works from the new one, and before the save.
    account.LoadTeamProperty();
    SaveGame();
    return true;
}

bool LoadGame() { return Storage::LoadGameJsonFromFile(); }

bool SaveGame() { return Storage::SaveGameAsJsonToFile(); }

Task<std::int64_t> GetServerTimeMills() {
    // The wait is inside the `try`, so an exception from the request surfaces here when the
    // coroutine resumes. It is logged and ends in the same 0 as an unusable answer, so callers
    // have one value to test.
    try {
        const std::string url = Constants::ServerURL() + ServerProtocol::kTimePath;
        const std::string answer = co_await WebUtil::GetValueFromRemote(url);
        // Zero and negative numbers count as no answer, because 0 already means failure to the
        // caller.
        if (const std::int64_t mills = ParseTime(answer); mills > 0) co_return mills;
        LogWarning("The server did not tell the time");
    } catch (const std::exception& error) {
        LogWarning(std::string("The server time could not be fetched: ") + error.what());
    }
    co_return 0;
}

}  // namespace quorvane::TeamService
