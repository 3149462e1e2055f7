/// The daily box and the mall.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "foundation/common_util.h"
#include "foundation/numbers.h"
#include "gamedata/team_service.h"

namespace quorvane::TeamService {
namespace {

constexpr std::int64_t kSecondMills = 1000;
constexpr std::int64_t kMinuteMills = 60 * kSecondMills;
constexpr std::int64_t kHourMills = 60 * kMinuteMills;
constexpr std::int64_t kDayMills = 24 * kHourMills;

constexpr float kBoxDiamonds = 15.56f;
constexpr float kBoxPieces = 4.368f;
constexpr float kBoxGrowthPerDifficulty = 1.6f;
/// The boxes of an account that has finished difficulty 0, 1 or 2 are this much richer.
constexpr float kNewcomerFactors[] = {1.3f, 1.2f, 1.1f};

constexpr int kRefreshPriceStep = 20;
constexpr int kRefreshPriceSteps = 10;

// The upper bound is exclusive, so the size of the roster is a valid limit for the index.
std::string_view RandomRosterName() {
    const auto& names = GameDataHolder::kFigureNames;
    return names[static_cast<std::size_t>(CommonUtil::GetRandomInt(0, static_cast<int>(names.size())))];
}

/// Mostly any hero; two times in twenty the one that lags most, and once the next one.
Figure& DrawBoxFigure(const GameDataHolder& account) {
    const int draw = CommonUtil::GetRandomInt(0, 20);
    if (draw >= 3) return account.RequireFigure(RandomRosterName());

    auto figures = account.GetAvailableFigures();
    // Sorts by level and then by pieces: level 2 with 5 pieces comes before level 2 with 9, and
    // both before level 3 with none. Equal heroes keep their order in the list.
    std::ranges::stable_sort(figures, {},
                             [](const auto& figure) { return std::pair(figure->level, figure->piece); });
    // The draws 0 and 1 take the first hero. A draw of 2 takes the second, so the list must hold
    // at least two.
    return *figures[draw == 2 ? 1 : 0];
}

DailyBoxReward DrawBoxReward(const GameDataHolder& account) {
    const int finished = account.maxJourneyLevel;
    // After the last entry the factor is 1: an account with difficulty 2 finished gets 1.1, one
    // with 3 gets 1.0.
    const float factor = finished < std::ssize(kNewcomerFactors) ? kNewcomerFactors[finished] : 1.0f;
    // With difficulty 2 finished the growth is 1.6 * 1.6 = 2.56. At a luck of 1 that makes 1.1 *
    // 2.56 * 15.56, or 44 diamonds, and 1.1 * 2.56 * 4.368, or 12 pieces.
    const float growth = std::pow(kBoxGrowthPerDifficulty, static_cast<float>(finished));
    // Diamonds and pieces have separate luck, so a box can be rich in one and poor in the other.
    const float diamondLuck = CommonUtil::GetRandomFloat(0.5f, 1.5f);
    const float pieceLuck = CommonUtil::GetRandomFloat(0.5f, 1.5f);
    const Figure& figure = DrawBoxFigure(account);
    return {.portrait = figure.fsp.portrait,
            .figureName = figure.name,
            .figurePieces = RoundHalfEven(factor * (pieceLuck * (growth * kBoxPieces))),
            .diamondCount = RoundHalfEven(factor * (growth * kBoxDiamonds * diamondLuck))};
}

// Pays exactly what the reward says and rolls nothing, so paying a box again gives the same hero
// and amounts.
void PayBox(const DailyBoxReward& reward) {
    GameDataHolder& account = GameDataHolder::GetInstance();
    account.RequireFigure(reward.figureName).piece += reward.figurePieces;
    account.diamond += reward.diamondCount;
    SaveGame();
}

/// Why the trade cannot be made; empty if it can.
std::string TradeRefusal(const GameDataHolder& account, const Good& good, bool buy, int price) {
    // The order of the tests picks the message, and a closed deal comes first. Buying needs only
    // diamonds and selling only pieces; having exactly enough will do.
    if (good.sold) return "碎片已经成交";
    if (buy && account.diamond < price) return "没有足够的钻石";
    if (!buy && account.RequireFigure(good.name).piece < good.piece)
        return fmt::format("没有足够的{}碎片", good.name);
    return {};
}

}  // namespace

// `openBoxPeriod` is counted in hours.
std::int64_t GetBoxPeriodMills() { return GameDataHolder::GetInstance().openBoxPeriod * kHourMills; }

DailyBoxReward OpenDailyBox(std::int64_t currentTimeMill) {
    GameDataHolder& account = GameDataHolder::GetInstance();
    DailyBoxReward reward = DrawBoxReward(account);
    const std::int64_t period = GetBoxPeriodMills();
    // A clock that fell far behind first catches up: no more than `maxBoxTimes` boxes are ever ready.
    const std::int64_t earliest = currentTimeMill - account.maxBoxTimes * period;
    // With a period of 8 hours and at most 3 boxes, a clock 100 hours behind is first brought to
    // 24 hours behind and then to 16, which leaves two boxes. A clock 10 hours behind ends 2 hours
    // behind, so the time already waited for the next box is kept.
    account.preOpenBoxTime = std::max(account.preOpenBoxTime, earliest) + period;
    // Comes after the clock has moved, because `PayBox` saves: otherwise a restart could offer the
    // same box again.
    PayBox(reward);
    return reward;
}

void GetAnotherDailyBox(const DailyBoxReward& reward) { PayBox(reward); }

std::string FormatCountdown(std::int64_t mills) {
    // Hours are not carried over into days, so 90061000 becomes "25:01:01". Parts of a second are
    // dropped.
    return fmt::format("{:02}:{:02}:{:02}", mills / kHourMills, mills % kHourMills / kMinuteMills,
                       mills % kMinuteMills / kSecondMills);
}

int GetRefreshMallDiamond(std::int64_t currentTimeMill, std::string& nextFreeTime) {
    const GameDataHolder& account = GameDataHolder::GetInstance();
    const std::int64_t wait = account.preRefreshTime + kDayMills - currentTimeMill;
    // The wait runs from the last free redraw. Once it is over, `nextFreeTime` is left untouched.
    if (wait <= 0) return 0;
    nextFreeTime = FormatCountdown(wait);
    // The count is 1 after a free redraw, so the paid ones that follow cost 20, 40, 60 and so on,
    // and from the tenth on 200 each.
    return kRefreshPriceStep * std::min(account.refreshTimes, kRefreshPriceSteps);
}

void RefreshMall(std::int64_t currentTimeMill) {
    GameDataHolder& account = GameDataHolder::GetInstance();
    std::string nextFreeTime;
    const int price = GetRefreshMallDiamond(currentTimeMill, nextFreeTime);
    // Returns without a message and with both lists intact.
    if (account.diamond < price) return;

    account.diamond -= price;
    account.buyGoods.clear();
    account.sellGoods.clear();
    for (int i = 0; i < GameDataHolder::kGoodsCount; ++i) {
        account.buyGoods.push_back(GetRandomGood());
        account.sellGoods.push_back(GetRandomGood());
    }
    // Only a free redraw restarts the day, so paying for one does not push the next free one back.
    // The count goes to 0 here and to 1 just below.
    if (price == 0) {
        account.preRefreshTime = currentTimeMill;
        account.refreshTimes = 0;
    }
    ++account.refreshTimes;
    SaveGame();
}

Good GetRandomGood() {
    // The upper bound is exclusive: with no difficulty finished an offer holds 1 to 3 pieces, with
    // difficulty 4 finished 5 to 15.
    const int least = GameDataHolder::GetInstance().maxJourneyLevel + 1;
    const std::string_view name = RandomRosterName();
    return {.piece = CommonUtil::GetRandomInt(least, 3 * least + 1), .name = std::string(name)};
}

void CompleteMall() {
    GameDataHolder& account = GameDataHolder::GetInstance();
    bool drawn = false;
    for (std::vector<Good>* goods : {&account.buyGoods, &account.sellGoods}) {
        // A full list keeps its offers, sold ones included. A list of any other length is replaced
        // as a whole, not topped up.
        if (std::ssize(*goods) == GameDataHolder::kGoodsCount) continue;
        goods->clear();
        std::generate_n(std::back_inserter(*goods), GameDataHolder::kGoodsCount, GetRandomGood);
        drawn = true;
    }
    // One save covers both lists. The redraw price and its clock stay as they are.
    if (drawn) SaveGame();
}

bool Trade(int index, bool buy, int price, std::string& reason) {
    GameDataHolder& account = GameDataHolder::GetInstance();
    // A reference, so that the mark set below lands in the account's own list. A bad index throws
    // here, before anything has changed.
    Good& good = (buy ? account.buyGoods : account.sellGoods).at(static_cast<std::size_t>(index));
    if (std::string refusal = TradeRefusal(account, good, buy, price); !refusal.empty()) {
        reason = std::move(refusal);
        return false;
    }
    // Pieces and diamonds move in opposite directions: 4 pieces at 60 diamonds mean +4 and -60
    // when buying, -4 and +60 when selling.
    account.RequireFigure(good.name).piece += buy ? good.piece : -good.piece;
    account.diamond += buy ? -price : price;
    // The offer is marked and not removed, so the list keeps its length and `CompleteMall` does
    // not draw it anew.
    good.sold = true;
    SaveGame();
    return true;
}

}  // namespace quorvane::TeamService
