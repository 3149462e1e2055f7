/*
 * Checks the rules by which an account grows: hero and account levels, daily boxes, the mall and
 * its trades. A test sets fields of the shared account directly, calls FigureService or
 * TeamService, and compares both the account in memory and the saved record. Current time is
 * passed in as a number, so the time rules are tested without moving the host's clock.
 */
#include <set>

#include "account_fixture.h"
#include "gamedata/figure_service.h"
#include "gamedata/records/game_record.h"
#include "gamedata/team_service.h"

namespace quorvane {
namespace {

// Times are in milliseconds. kNow is a whole multiple of kDay, so kNow + kDay - 1 still belongs to
// the same day.
constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kNow = 1'767'225'600'000;

class AccountRulesTest : public AccountTest {
protected:
    /// Whether the game record holds the account as it stands.
    static bool IsSaved() { return StoredText(GameFile()) == ObjectToJson::GameDataHolderToJson(); }

    std::string reason;
};

TEST_F(AccountRulesTest, LevelsGetDearer) {
    const int pieces[] = {10,  14,  20,  30,  41,  49,  59,  71,  85,  103, 123,  148,
                          178, 213, 256, 308, 369, 443, 532, 638, 766, 920, 1104, 1324};
    for (int level = 1; level < kMaxLevel; ++level)
        EXPECT_EQ(FigureService::GetLevelUpPieces(level), pieces[level - 1]);
    EXPECT_EQ(TeamService::GetLevelUpDiamonds(2), 700);
    // Levels 1 and 2 cost 50 times their pieces, 500 and 700, but 2073 is more than 50 * 41 =
    // 2050. The diamond price therefore cannot be computed from the rounded piece price.
    EXPECT_EQ(TeamService::GetLevelUpDiamonds(5), 2073);
}

TEST_F(AccountRulesTest, AHeroLevelCostsPiecesAndMayStrengthenEveryone) {
    Figure& hero = Hero("铁戟");
    hero.level = 5;
    hero.piece = 40;
    EXPECT_FALSE(FigureService::FigureLevelUp(hero, reason));
    EXPECT_EQ(reason, "还需要更多的碎片");

    // Level 5 costs 41 pieces: 40 were too few, and 42 leave 1.
    hero.piece = 42;
    EXPECT_TRUE(FigureService::FigureLevelUp(hero, reason));
    EXPECT_EQ(hero.level, 6);
    EXPECT_EQ(hero.piece, 1);
    // The levelled hero is 铁戟, yet 澄星 is checked: a reward for everyone goes to the main attribute
    // the receiver uses, here mag, and leaves str at 0.
    EXPECT_EQ(Hero("澄星").GetFinalProperties().mag, 35);
    EXPECT_EQ(Hero("澄星").GetFinalProperties().str, 0);
    EXPECT_TRUE(IsSaved());

    hero.level = kMaxLevel;
    // With pieces in plenty, the top level is the only possible reason for the refusal.
    hero.piece = 99999;
    EXPECT_FALSE(FigureService::FigureLevelUp(hero, reason));
    EXPECT_EQ(reason, "已经满级");
}

TEST_F(AccountRulesTest, AnAccountLevelCostsDiamonds) {
    account.diamond = 499;
    EXPECT_FALSE(TeamService::LevelUp(reason));
    EXPECT_EQ(reason, "还需要更多的钻石");

    account.diamond = 500;
    EXPECT_TRUE(TeamService::LevelUp(reason));
    EXPECT_EQ(account.diamond, 0);
    EXPECT_EQ(Hero("砚秋").GetFinalProperties().hel, 32);
    EXPECT_TRUE(IsSaved());

    account.diamond = 9'999'999;
    while (TeamService::LevelUp(reason)) continue;
    // The loop ends at the first refusal; this text shows that it was the top level and not a lack
    // of diamonds.
    EXPECT_EQ(reason, "已经满级");
    EXPECT_EQ(account.teamLevel, 25);
    EXPECT_EQ(account.goldGet, 100);
    // Against the level 1 row for 铁戟 in the next test, account level 25 adds 14 to str and spd, 6
    // to def, 3 to mgr and 70 to maxHP. Fields left out of the initializer, such as mag and hel,
    // are expected to be 0.
    EXPECT_EQ(Hero("铁戟").GetFinalProperties(), (Properties<int>{.str = 48,
                                                                  .spd = 41,
                                                                  .def = 16,
                                                                  .mgr = 13,
                                                                  .agi = 100,
                                                                  .dod = 10,
                                                                  .cri = 20,
                                                                  .cdb = 200,
                                                                  .upperDam = 130,
                                                                  .lowerDam = 90,
                                                                  .maxHP = 260,
                                                                  .maxEnergy = 100,
                                                                  .mov = 3,
                                                                  .range = 1}));
}

TEST_F(AccountRulesTest, AHerosOwnRewardsGoByItsProfession) {
    const struct {
        const char* name;
        int level;
        int main, spd, def, mgr, maxHP, runeSlots;
    } cases[] = {
        {"铁戟", 1, 34, 27, 10, 10, 190, 3},  {"铁戟", 4, 36, 29, 10, 10, 200, 3},
        {"铁戟", 25, 46, 39, 15, 15, 250, 7}, {"昭衡", 25, 42, 57, 8, 8, 240, 7},
        {"赤霄", 9, 38, 29, 0, 10, 180, 4},   {"修远", 19, 48, 36, 0, 5, 210, 6},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name + std::to_string(expected.level));
        const auto hero = FigureService::CreateFigureByName(expected.name, expected.level, 0);
        const Properties<int> final = hero->GetFinalProperties();
        // Adding str, mag and hel lets one column hold the main attribute of heroes of different
        // professions. For 铁戟, levels 1 to 4 bring 2 main, 2 spd and 10 maxHP, but no rune slot
        // yet.
        EXPECT_EQ(std::tuple(final.str + final.mag + final.hel, final.spd, final.def, final.mgr, final.maxHP),
                  std::tuple(expected.main, expected.spd, expected.def, expected.mgr, expected.maxHP));
        EXPECT_EQ(hero->GetFinalRuneCount(), expected.runeSlots);
    }
}

TEST_F(AccountRulesTest, OnlyTheRosterSharesItsRewards) {
    // This hero is put into the account at the top level but is not on the roster, so neither the
    // bonus nor the count of 11 may include it.
    account.dicFigures["赤霄"] = FigureService::CreateFigureByName("赤霄", kMaxLevel, 0);
    Hero("素琴").level = kMaxLevel;
    account.LoadTeamProperty();
    // The second call shows that the bonus is rebuilt from nothing; adding to the old one would
    // double it.
    account.LoadTeamProperty();
    EXPECT_EQ(std::tuple(account.bonus.main, account.bonus.maxHP, account.bonus.spd), std::tuple(9, 45, 3));
    EXPECT_EQ(account.GetAvailableFigures().size(), 11u);
    EXPECT_FALSE(account.AddMissingFigures());
}

TEST_F(AccountRulesTest, OpeningABoxPaysItAndUsesUpOnePeriod) {
    account.preOpenBoxTime = kNow - 80 * kHour;
    const DailyBoxReward reward = TeamService::OpenDailyBox(kNow);
    // A period is 8 hours. Of the 80 hours waited, 24 are kept, and opening one box uses 8,
    // leaving 16; the second box below leaves 8.
    EXPECT_EQ(account.preOpenBoxTime, kNow - 16 * kHour) << "of ten periods only three count";
    EXPECT_EQ(reward.portrait, Hero(reward.figureName).fsp.portrait);

    TeamService::GetAnotherDailyBox(reward);
    // The first box was paid when it was opened, and GetAnotherDailyBox pays the same reward
    // again, hence twice the amount.
    EXPECT_EQ(account.diamond, 2 * reward.diamondCount);
    EXPECT_EQ(Hero(reward.figureName).piece, 2 * reward.figurePieces);

    TeamService::OpenDailyBox(kNow);
    EXPECT_EQ(account.preOpenBoxTime, kNow - 8 * kHour);
    EXPECT_TRUE(IsSaved());
}

TEST_F(AccountRulesTest, BoxesStayInRangeAndFavourTheHeroThatLags) {
    for (const auto& hero : account.GetAvailableFigures()) hero->level = hero->name == "若溪" ? 1 : 2;
    constexpr int kBoxes = 400;
    int forLaggard = 0;
    for (int box = 0; box < kBoxes; ++box) {
        const DailyBoxReward reward = TeamService::OpenDailyBox(kNow);
        // ASSERT ends the test at the first value out of range instead of repeating the failure
        // for hundreds of boxes.
        ASSERT_THAT(reward.diamondCount, Between(10, 30));
        ASSERT_THAT(reward.figurePieces, Between(3, 9));
        forLaggard += reward.figureName == "若溪";
    }
    EXPECT_THAT(forLaggard, Between(50, 95)) << "71 on average, against 36 by chance alone";

    account.maxJourneyLevel = 6;
    EXPECT_THAT(TeamService::OpenDailyBox(kNow).diamondCount, Between(131, 392));
}

TEST_F(AccountRulesTest, TheMallIsFreeOnceADayAndThenEverDearer) {
    account.diamond = 1350;
    TeamService::RefreshMall(kNow);
    EXPECT_EQ(account.diamond, 1350);
    EXPECT_TRUE(IsSaved());

    std::string wait;
    for (const int price : {20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 200}) {
        // The price is asked before the refresh that pays it. It rises by 20 and stops at 200, so
        // the eleven refreshes cost 1100 + 200 = 1300 and leave 50 of 1350.
        EXPECT_EQ(TeamService::GetRefreshMallDiamond(kNow + kHour + 1, wait), price);
        TeamService::RefreshMall(kNow + kHour + 1);
    }
    // One hour and one millisecond after the free refresh, 22:59:59.999 remain, and the fraction
    // is dropped.
    EXPECT_EQ(wait, "22:59:59");
    EXPECT_EQ(account.diamond, 50);
    EXPECT_EQ(account.sellGoods.size(), 6u);

    const std::vector<Good> goods = account.buyGoods;
    // The last millisecond before the next free refresh still costs 200, more than the 50 left, so
    // the offers stay. One millisecond later the refresh is free and the price starts again at 20.
    TeamService::RefreshMall(kNow + kDay - 1);
    EXPECT_EQ(account.buyGoods, goods) << "too dear";
    TeamService::RefreshMall(kNow + kDay);
    EXPECT_EQ(account.diamond, 50);
    EXPECT_EQ(TeamService::GetRefreshMallDiamond(kNow + kDay, wait), 20);
}

TEST_F(AccountRulesTest, OffersGrowWithTheBestDifficulty) {
    account.maxJourneyLevel = 2;
    std::set<int> sizes;
    for (int draw = 0; draw < 200; ++draw) sizes.insert(TeamService::GetRandomGood().piece);
    // Comparing the whole set checks both ends of the range and that each size between them turns
    // up; 200 draws make a missing one very unlikely if sizes are about equally frequent.
    EXPECT_EQ(sizes, (std::set{3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(AccountRulesTest, AnOfferIsTradedOnceAndOnlyIfItCanBePaid) {
    account.buyGoods = {{.piece = 4, .name = "素琴"}, {.piece = 1, .name = "素琴"}};
    account.sellGoods = {{.piece = 5, .name = "素琴"}, {.piece = 3, .name = "素琴"}};
    account.diamond = 45;
    const struct {
        int index;
        bool buy;
        int price;
        // An empty refusal stands for a trade that succeeds.
        std::string refusal;
        int diamond, piece;
    } steps[] = {
        {0, true, 40, "", 5, 4},
        {0, true, 0, "碎片已经成交", 5, 4},
        {1, true, 10, "没有足够的钻石", 5, 4},
        {0, false, 50, "没有足够的素琴碎片", 5, 4},
        {1, false, 30, "", 35, 1},
    };
    // Each step starts from the account the previous one left, so the order matters. Buying 4
    // pieces for 40 leaves 5 diamonds, too few for the offer at 10. Those 4 pieces cannot fill the
    // sale of 5 but do fill the sale of 3, giving 5 + 30 = 35 diamonds and 1 piece.
    for (const auto& step : steps) {
        reason.clear();
        EXPECT_EQ(TeamService::Trade(step.index, step.buy, step.price, reason), step.refusal.empty());
        EXPECT_EQ(std::tuple(reason, account.diamond, Hero("素琴").piece),
                  std::tuple(step.refusal, step.diamond, step.piece));
        EXPECT_TRUE(IsSaved());
    }
}

}  // namespace
}  // namespace quorvane
