/*
 * Pins down how much a rune is worth to a hero and how spare runes are handed out. A table of
 * expected scores drives CalScore for one hero at a time, and a sweep over the roster checks that
 * no hero or effect goes without a value. The other tests give runes to the journey, run
 * AutoEquipRunes and read back the slots and the spare list. Heroes are addressed by their place
 * in the party, and that place decides some of the outcomes.
 */
#include "journey/team/rune_distribution.h"

#include "gamedata/game_data_holder.h"
#include "support/party_fixture.h"

namespace quorvane {
namespace {

using enum PropertyCode;
using testing::ElementsAre;

class RuneDistributionTest : public PartyTest {
protected:
    static RuneList& Slots(int hero) { return Hero(hero).roleStatus.runeArray; }
};

struct ScoreCase {
    std::string what;
    std::string hero;
    // Effects of the rune already in the hero's first slot; they decide which copy the scored
    // rune's effects count as.
    Texts worn{};
    Texts effects{};
    std::vector<int> bonuses{};
    int score = 0;
};

// Copies on the scored rune itself count up too: with 80 + 160 for the two 白虎, the third row's 270
// leaves 30 for 不死鸟. The last three rows price one point of defence at 20, 15 and 10.
const ScoreCase kScores[] = {
    {.what = "first copy", .hero = "若溪", .effects = {"白虎"}, .score = 80},
    {.what = "second copy", .hero = "若溪", .worn = {"白虎"}, .effects = {"白虎"}, .score = 160},
    {.what = "two copies on one rune", .hero = "若溪", .effects = {"白虎", "不死鸟", "白虎"}, .score = 270},
    {.what = "fourth copy", .hero = "铁戟", .worn = Texts(3, "不死鸟"), .effects = {"不死鸟"}, .score = 175},
    {.what = "fifth to eighth",
     .hero = "苍槐",
     .worn = Texts(4, "魔龙"),
     .effects = Texts(4, "魔龙"),
     .score = 480},
    {.what = "only the main property",
     .hero = "澄星",
     .bonuses = {Bonus(Mag, 3), Bonus(Str, 5), Bonus(Hel, 7)},
     .score = 30},
    {.what = "good for all",
     .hero = "松弦",
     .bonuses = {Bonus(Spd, 1), Bonus(MaxHP, 100), Bonus(Mgr, 3)},
     .score = 255},
    {.what = "a tank's defence", .hero = "磐石", .bonuses = {Bonus(Def, 2)}, .score = 40},
    {.what = "a warrior's defence", .hero = "明珏", .bonuses = {Bonus(Def, 2)}, .score = 30},
    {.what = "an archer's defence", .hero = "素琴", .bonuses = {Bonus(Def, 2)}, .score = 20},
};

TEST_F(RuneDistributionTest, ScoresEffectsByCopyAndBonusesByProfession) {
    for (const ScoreCase& test : kScores) {
        SetParty({test.hero});
        Slots(0)[0] = MakeRune(6, test.worn);
        EXPECT_EQ(RuneDistribution::CalScore(Hero(0), *MakeRune(6, test.effects, test.bonuses)), test.score)
            << test.what;
    }
}

TEST_F(RuneDistributionTest, EveryHeroAndEveryEffectIsInTheTable) {
    Texts names;
    for (const auto& [name, figure] : GameDataHolder::GetInstance().dicFigures) names.push_back(name);
    SetParty(names);
    const RoleList& heroes = Journey().roleList;
    for (const auto& hero : heroes)
        EXPECT_EQ(RuneDistribution::CalScore(*hero, *MakeRune(0, {"貔貅"})), 80) << hero->name;
    for (const RuneEffect& effect : RuneEffect::GetAllRuneEffects()) {
        const auto wants = [&](const auto& hero) {
            return RuneDistribution::CalScore(*hero, {.runeEffects = {&effect}}) > 0;
        };
        EXPECT_TRUE(std::ranges::any_of(heroes, wants)) << effect.name;
    }
}

TEST_F(RuneDistributionTest, BestRunesGoFirstTiesGoEarlyAndUselessOnesStay) {
    SetParty({"铁戟", "磐石"});
    // Given from the lowest quality up, so the expected order 3, 2, 1 cannot be the order of
    // giving. Hero 0 is then full and the last one falls to hero 1.
    const auto worst = GiveRune(MakeRune(0, {"巨象"}));
    const auto third = GiveRune(MakeRune(1, {"巨象"}));
    const auto second = GiveRune(MakeRune(2, {"巨象"}));
    const auto best = GiveRune(MakeRune(3, {"巨象"}));
    const auto useless = GiveRune(MakeRune(4, {"猴王"}));
    RuneDistribution::AutoEquipRunes(Journey());
    EXPECT_THAT(Slots(0), ElementsAre(best, second, third));
    EXPECT_THAT(Slots(1), ElementsAre(worst, nullptr, nullptr));
    EXPECT_THAT(Journey().unEquipedRunes, ElementsAre(useless));
}

TEST_F(RuneDistributionTest, AReserveMustValueARuneMoreThanTwiceAsHighly) {
    SetParty({"若溪", "砚秋", "闻笙", "素琴", "澄星", "苍槐"});
    // The sixth hero is the reserve. Equality is not enough for it: 2 x 60 = 120 keeps the rune at
    // index 4, while 2 x 50 = 100 below loses it to index 5.
    const auto tied = GiveRune(MakeRune(1, {"魔龙"}));
    RuneDistribution::AutoEquipRunes(Journey());
    EXPECT_EQ(Slots(4)[0], tied) << "60, doubled, against 120";

    SetParty({"若溪", "砚秋", "闻笙", "素琴", "磐石", "苍槐"});
    const auto won = GiveRune(MakeRune(1, {"魔龙"}));
    RuneDistribution::AutoEquipRunes(Journey());
    EXPECT_EQ(Slots(5)[0], won) << "50, doubled, against 120";
}

}  // namespace
}  // namespace quorvane
