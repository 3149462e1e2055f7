// The figures over the units, their popups, the result and the trophy.
#include <gmock/gmock.h>

#include <limits>

#include "battle/threat_service.h"
#include "battle/trophy.h"
#include "engine/text/text_layout.h"
#include "foundation/event_center.h"
#include "gamedata/journey_data_holder.h"
#include "look/widgets.h"
#include "platform/advert_util.h"
#include "skills/active/priest_skills.h"
#include "skills/active/warrior_skills.h"
#include "skills/buffs/modifier_buffs.h"
#include "support/battle_fixture.h"
#include "support/party_fixture.h"
#include "support/scripted_platform.h"

namespace quorvane {
namespace {

using testing::ElementsAre;

class BattlePanelsTest : public BattleTest {
protected:
    // The journey is a singleton shared with the code under test. Map 2 is the page whose letter,
    // the second one of adWatched, the advert test expects to change.
    BattlePanelsTest() { journey.currentMap = 2; }

    // Sets the health to zero directly and then passes the hero's turn, which lets the battle run
    // on to its result. Only enemies[0] is defeated, so the battle must have a single enemy, and
    // heroes[0] must still be alive to get a turn.
    void Win() {
        ReachTurnOf(heroes[0]);
        enemies[0]->status.curHP = 0;
        Pass(heroes[0]);
        WaitFor("BattleResultPanel");
    }
    // Fights a new battle on each call, so one test can open several trophies in a row. The hero's
    // name is the key Loot() reads its pieces under, and its 10 health points are the wound that a
    // level-up has to heal.
    void OpenTrophy() {
        Begin({{.at = {0, 0}, .name = "甲", .hp = 10}}, {{.at = {0, 6}}});
        Win();
        host.Press("BattleResultPanel/BtnContinue");
    }
    // The totals owned by the journey, not the contents of one trophy; a trophy's share is the
    // difference between two calls. Gold must stay first, since the advert test reads it by index
    // 0.
    std::array<int, 4> Loot() {
        return {journey.gold, journey.diamondCount, journey.figurePieces["甲"],
                static_cast<int>(journey.unEquipedRunes.size())};
    }
    // Joins value and percentage of the five rows, numbered from 1. A row without a unit gives a
    // single space.
    static std::vector<std::string> Statistics() {
        std::vector<std::string> rows;
        for (int row = 1; row <= 5; ++row) {
            const std::string path = fmt::format("BarBattleStatistics{}/", row);
            rows.push_back(TextOf(path + "TxtValue") + " " + TextOf(path + "TxtPercent"));
        }
        return rows;
    }

    JourneyDataHolder& journey = JourneyDataHolder::GetInstance();
};

/// From the left end of the label's characters on the screen to their right end.
std::pair<float, float> Reach(const Label& label) {
    const TextBlock& block = label.Block();
    // Measured from the first glyph, because the label's rectangle may be wider than its text. The
    // block must hold at least one glyph, which the caller ensures by asserting the text first.
    const float left = label.ScreenRect().min.x + block.glyphs.front().corner.x;
    return {left, left + block.extent.x};
}

TEST_F(BattlePanelsTest, TheLifeFiguresKeepWithinTheirCells) {
    // The first number is health plus shield and may exceed the maximum: 3212400 + 1601170 =
    // 4813570.
    const struct {
        const char* what;
        int maxHP, hp, shield;
        const char* shown;
    } cases[] = {
        {"a hero's", 4146, 3972, 0, "3972/4146"},
        {"a shielded boss of the hardest journey", 3212400, 3212400, 1601170, "4813570/3212400"},
        {"seven of the widest digits a side", 9000000, 9000000, 0, "9000000/9000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Fighter> row;
        // Three neighbours in one row, so that a figure that is too wide would run into the next
        // one.
        for (int x = 0; x < 3; ++x)
            row.push_back({.at = {x, 0}, .maxHP = c.maxHP, .hp = c.hp, .shield = c.shield});
        Begin(row, {{.at = {0, 6}}});
        const float halfCell = (PointOf({1, 0}).x - PointOf({0, 0}).x) / 2;
        // Starts below any coordinate so that the first hero passes; after that the heroes must
        // come from left to right, as the row was built.
        float neighboursEnd = std::numeric_limits<float>::lowest();
        for (const CharacterPtr& hero : heroes) {
            const Label& life = Shown<Label>(fmt::format("Gauge{}/TxtLife", hero->id));
            ASSERT_EQ(life.text, c.shown);
            // Text may shrink to fit its cell, but not below the smallest readable size.
            EXPECT_GE(life.Block().size, kSmallestText);
            const auto [left, right] = Reach(life);
            const float middle = PointOf(hero->status.pos).x;
            EXPECT_GE(left, middle - halfCell) << hero->status.pos.x;
            EXPECT_LE(right, middle + halfCell) << hero->status.pos.x;
            EXPECT_GT(left, neighboursEnd) << hero->status.pos.x;
            neighboursEnd = right;
        }
    }
}

TEST_F(BattlePanelsTest, TheDetailPopupsShowAUnitAsItStands) {
    Begin({{.at = {0, 0}}, {.at = {1, 0}}},
          {{.at = {2, 6},
            .name = "妖道",
            .energyType = EnergyType::Anger,
            .mainProperty = MainProperty::MAG,
            .hp = 120,
            .shield = 30,
            .mag = 77,
            .skills = MakeSkills<NormalAttack, Heal, GroupHeal, Meditate, GreaterHeal>()}});
    enemies[0]->status.AddBuffs({std::make_shared<BuffAgileDodge>(), std::make_shared<ShadowAutophagy>()});
    // The second hero gets the higher threat, so the list has to sort by value and not by party
    // order. With 200 against 50, the first bar must be four times as long as the second.
    ThreatService::GetInstance().ChangeThreat(heroes[0]->id, enemies[0]->id, 50);
    ThreatService::GetInstance().ChangeThreat(heroes[1]->id, enemies[0]->id, 200);
    heroes[0]->TurnToActive();
    PressCell({2, 6});
    EXPECT_EQ(TextOf("CharacterDetailPanel/TxtName"), "妖道");
    EXPECT_EQ(TextOf("CharacterDetailPanel/TxtHP"), "120+30");
    EXPECT_EQ(TextOf("TxtMainType") + TextOf("TxtMain"), "法伤77");
    EXPECT_EQ(TextOf("CharacterDetailPanel/TxtKeyword"), "3");
    // One press brings the fifth skill, index 4, into ActiveSkill1, so the list moves on by more
    // than a single entry.
    host.Press("ActiveSkillDownArrow");
    EXPECT_EQ(TextOf("ActiveSkill1/SkillDesc"), enemies[0]->csp.activeSkillList[4]->GetSkillDescription());

    host.Press("BtnDetail");
    EXPECT_EQ(TextOf("PropertyDetailPanel/TxtEnergyType"), "当前怒气");
    EXPECT_EQ(TextOf("PropertyDetailPanel/TxtDod"), "30");
    host.Press("PropertyDetailPanel/BtnClose");

    host.Press("BtnBuffDetail");
    EXPECT_EQ(TextOf("TxtBuffDesc"), "受到的伤害翻倍");
    host.Press("BuffDetailPanel/BtnClose");

    host.Press("BtnThreat");
    EXPECT_EQ(TextOf("Threat0/TxtValue"), "200");
    EXPECT_FLOAT_EQ(Shown("Threat1/BarValue").size.x * 4, Shown("Threat0/BarValue").size.x);
    EXPECT_FALSE(IsShown("Threat2/ImgPortrait"));
    host.Press("ThreatPanel/BtnClose");

    // The unit dies while its panel is open. The property popup no longer opens, the threat popup
    // opens with empty rows, and the panel itself must still scroll and close.
    enemies[0]->status.curHP = 0;
    Settle();
    host.Press("BtnDetail");
    EXPECT_FALSE(IsShown("PropertyDetailPanel"));
    host.Press("BtnThreat");
    EXPECT_TRUE(IsShown("ThreatPanel"));
    EXPECT_EQ(TextOf("Threat0/TxtValue"), "");
    EXPECT_FALSE(IsShown("Threat0/ImgPortrait"));
    host.Press("ThreatPanel/BtnClose");
    host.Press("ActiveSkillUpArrow");
    host.Press("CharacterDetailPanel/BtnClose");
    EXPECT_FALSE(BattleDataHolder::CharacterDeatilOpened());

    // A hero has the same details but no threat button.
    PressCell({1, 0});
    EXPECT_TRUE(IsShown("BtnDetail"));
    EXPECT_FALSE(IsShown("BtnThreat"));
}

TEST_F(BattlePanelsTest, TheResultRanksThePartyAndAPageChangeStopsItsBars) {
    Begin({{.at = {0, 0}}, {.at = {1, 0}}, {.at = {2, 0}}}, {{.at = {0, 6}}});
    BattleDataHolder::AddDamageStatistics(heroes[0]->id, 1);
    BattleDataHolder::AddDamageStatistics(heroes[1]->id, 7);
    // The top damage dealer falls before the end: it must still be ranked first, with its face
    // tinted red.
    heroes[1]->status.curHP = 0;
    Settle();
    Win();
    // Out of 8 points, 7 are 87.5% and 1 is 12.5%. Both are ties that round to the even number, 88
    // and 12, so the shares still add up to 100. The party has three units, which leaves two rows
    // blank.
    EXPECT_THAT(Statistics(), ElementsAre("7 88%", "1 12%", "0 0%", " ", " "));
    EXPECT_EQ(Shown<Image>("BarBattleStatistics1/ImgFace").color, (Color{1, 0, 0}));

    // Stops while the bars are still growing. After the page change the old growth must no longer
    // write to them, and a healing total of zero has to show 0% without dividing by it.
    host.StepFor(0.2f);
    EXPECT_GT(Shown("BarBattleStatistics1/BarValue").size.x, 0);
    host.Press("BtnHeal");
    host.StepFor(1);
    EXPECT_THAT(Statistics(), ElementsAre("0 0%", "0 0%", "0 0%", " ", " "));
    EXPECT_EQ(Shown("BarBattleStatistics1/BarValue").size.x, 0);
}

TEST_F(BattlePanelsTest, ExperienceIsCreditedInFullWhetherWatchedOrSkipped) {
    // Continue is pressed before the count has started, after it has passed the level-up, and
    // after a long wait; the journey must end up the same each time.
    for (const float watched : {0.0f, 1.0f, 5.0f}) {
        SCOPED_TRACE(watched);
        journey.level = 1;
        journey.exp = 99;
        OpenTrophy();
        const int gained = std::stoi(TextOf("TxtGainExp").substr(std::string_view("Exp + ").size()));
        // Bounds that let the gain cause a single level-up. From 99, a gain of 50 makes 149; the
        // level takes 100 and 49 remain, which is gained - 1.
        ASSERT_THAT(gained, testing::AllOf(testing::Gt(1), testing::Lt(120)));
        host.StepFor(watched);
        EXPECT_EQ(TextOf("TxtLv"), watched == 0 ? "lv.1" : "lv.2");
        host.Press("TrophyPanel/BtnContinue");
        EXPECT_EQ(journey.level, 2);
        EXPECT_EQ(journey.exp, gained - 1);
        EXPECT_EQ(journey.captain->roleStatus.curHP, 1000)
            << "the level-up heals, and the wounds are not written over it";
    }
}

TEST_F(BattlePanelsTest, AnAdvertDoublesTheTrophyOnceAndOnlyWhileItsPanelIsOpen) {
    ScriptedAdverts& adverts = ScriptedAdverts::Install();
    AdvertUtil::Init();
    // Closes the advert without rewarding it, so each test step decides when the reward arrives.
    // The explicit return type keeps the reference; plain auto would return a copy.
    const auto playAdvert = [&]() -> ScriptedAd& {
        AdvertUtil::LoadAdvertisement();
        ScriptedAd& advert = adverts.Latest();
        host.Press("BtnAd");
        advert.Close();
        return advert;
    };

    OpenTrophy();
    // Both adverts belong to the first trophy. One is rewarded after its panel has closed, the
    // other while the second trophy is open, and neither may change the loot.
    ScriptedAd& afterClosing = playAdvert();
    ScriptedAd& duringTheNext = playAdvert();
    host.Press("TrophyPanel/BtnContinue");
    const std::array first = Loot();
    afterClosing.Reward();
    EXPECT_EQ(Loot(), first);

    OpenTrophy();
    // The trophy is credited as soon as it opens, so this already includes the second one.
    const std::array second = Loot();
    duringTheNext.Reward();
    EXPECT_EQ(Loot(), second);

    // Two adverts for the same panel both pay out, the newer one first, yet the trophy may be
    // doubled only once.
    ScriptedAd& slow = playAdvert();
    playAdvert().Reward();
    slow.Reward();
    // With 100 gold before the second trophy and 130 after it, the trophy is worth 30 and the
    // doubled total is 160, or 2 * 130 - 100.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(Loot()[i], 2 * second[i] - first[i]) << i;
    EXPECT_EQ(TextOf("TxtGold"), fmt::format("+ {} x2", second[0] - first[0]));
    EXPECT_EQ(journey.adWatched, "NYNNNNNNNN");
    host.Press("TrophyPanel/BtnContinue");

    OpenTrophy();
    host.Press("BtnAd");
    EXPECT_TRUE(IsShown("Rune2")) << "the page's advert has been watched, so none is played";
}

TEST_F(BattlePanelsTest, TheBestPiXiuSetAmongTheSurvivorsRaisesTheTrophyOnce) {
    // Large rewards and many draws, so that rounding and luck even out.
    journey.goldGetPercent = 9900;
    // Both settings stay the same for the plain and the raised draws, so they cancel out in the
    // ratios.
    journey.journeyLevel = 12;
    const auto drawMany = [] {
        std::array<double, 3> sums{};
        for (int draw = 0; draw < 1000; ++draw) {
            const Trophy trophy = Trophy::Draw(*BattleDataHolder::GetEnemyGroup());
            sums = {sums[0] + trophy.gold, sums[1] + trophy.diamonds, sums[2] + trophy.pieces};
        }
        return sums;
    };
    RoleList party;
    // The hero at index tier carries that many runes, each naming the set twice; the first has
    // none and serves as the plain party.
    for (int tier = 0; tier <= 3; ++tier) {
        party.push_back(MakeHero({.at = {tier, 0}}));
        party.back()->roleStatus.runeArray.assign(tier, MakeRune(5, {"貔貅", "貔貅"}));
    }
    Begin({party[0]}, {MakeEnemy({.at = {0, 6}})});
    const std::array plain = drawMany();

    Begin(party, {MakeEnemy({.at = {0, 6}})});
    // The best bearer falls after each round, so the next lower tier has to take over.
    for (int tier = 3; tier > 0; --tier) {
        const std::array raised = drawMany();
        for (int kind = 0; kind < 3; ++kind) {
            // Tier 1 raises gold, tier 2 diamonds as well, tier 3 also pieces. The factor stays at
            // 1.15 even while weaker bearers live; bonuses that added up would fall outside the
            // tolerance of 0.03.
            EXPECT_NEAR(raised[kind] / plain[kind], kind < tier ? 1.15 : 1, 0.03) << tier << " " << kind;
        }
        heroes[tier]->status.curHP = 0;
        Settle();
    }
}

TEST(TrophyTest, ARunesQualityFollowsLuckPageAndDanger) {
    // The pairs 90 and 91, and 99 and 100, sit on either side of a step in luck; the last row
    // shows a later page raising the quality even on a safe map.
    const struct {
        int luck, page;
        MapSafety safety;
        int quality;
    } cases[] = {{30, 1, MapSafety::Safe, 0},   {90, 1, MapSafety::Safe, 0},    {91, 1, MapSafety::Safe, 1},
                 {99, 2, MapSafety::Deadly, 2}, {100, 2, MapSafety::Deadly, 3}, {100, 9, MapSafety::Safe, 6}};
    for (const auto& c : cases) EXPECT_EQ(TrophyRuneQuality(c.luck, c.page, c.safety), c.quality) << c.luck;
}

}  // namespace
}  // namespace quorvane
