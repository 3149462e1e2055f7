/*
 * Visits the stops on the map, namely events, the tavern and the trainer, and spends the skill
 * points they grant. Most tests prepare the journey, land on a stop, press its buttons and then
 * restart, so that the checks run against what was saved and not only what is in memory. Offers
 * are stored in the journey or on the hero, which lets tests plant their own and lets an
 * interrupted visit resume with the same choices. Later tests call the drawing and training
 * functions directly to reach states that would take many visits. Cards and rows on screen count
 * from 1 while heroes and stored offers count from 0, so card 2 is Hero(1).
 */
#include <set>

#include "battle/character_status.h"
#include "gamedata/records/storage.h"
#include "journey/stops/training.h"
#include "map_fixture.h"
#include "skills/active/active_skill.h"
#include "skills/passives/hero_passives.h"
#include "skills/passives/passive_skill_manager.h"

namespace quorvane {
namespace {

using Kind = JourneyEventType;

class StopsTest : public MapTest {
protected:
    /// Lands on an event that offers this reward in each row.
    void MeetEvent(JourneyEvent event, std::string hero) {
        // Must be in place before landing: stored offers are shown as they are, and drawing new
        // ones would replace the planted reward.
        Journey().journeyEvents.emplace(JourneyEvent::kOffered, event);
        Journey().journeyEventRoleName = std::move(hero);
        LandOn(MapGridType::JourneyEvent);
    }

    void OpenSkillPoints(int card) {
        Press({"BtnTeamDetail", fmt::format("RoleAbstract{}/BtnDetail", card), "BtnLevelUp"});
    }

    static std::string KindsOffered(const Role& role) {
        std::string kinds;
        for (const TrainItemEntity& offer : Training::DrawOffers(role)) {
            // The literal is indexed by the enum's value, so its letters must keep the enum's
            // order: passive skill, enhancement of an active skill, property gain.
            kinds += "PE+"[static_cast<int>(offer.trainType)];
        }
        return kinds;
    }
};

TEST_F(StopsTest, AnEventPaysItsRewardOnce) {
    struct Case {
        JourneyEvent event;
        const char* hero;
        const char* message;
        // Reads the one number the reward should change. It is called before the choice and again
        // after a restart, and the difference must equal the event's value.
        int (*measure)();
    };
    const Case kCases[] = {
        {{Kind::Skill, 2}, "澄星", "澄星获得了2个技能点", [] { return Hero(1).skillLeft; }},
        {{Kind::Exp, 40}, "澄星", "获得了40经验", [] { return Journey().exp; }},
        {{Kind::Gold, 17}, "澄星", "获得了17金币", [] { return std::stoi(TextOf("ScoreRecord/TxtGold")); }},
        {{Kind::Piece, 3}, "若溪", "若溪获得了3碎片", [] { return Journey().figurePieces["若溪"]; }},
        {{Kind::Diamond, 9}, "澄星", "获得了9钻石", [] { return Journey().diamondCount; }},
        {{Kind::Rune, 4},
         "澄星",
         "获得了一个4级符文",
         [] {
             // Summing qualities lets a rune fit the same check as the other rewards: one new rune
             // of quality 4 raises the sum by 4.
             int qualities = 0;
             for (const auto& rune : Journey().unEquipedRunes) qualities += rune->quality;
             return qualities;
         }},
        {{Kind::Main, 6}, "铁戟", "铁戟获得了6点攻击", [] { return Hero(0).roleStatus.GetStr(); }},
        {{Kind::Main, 7}, "澄星", "澄星获得了7点法伤", [] { return Hero(1).roleStatus.GetMag(); }},
        {{Kind::Main, 8}, "若溪", "若溪获得了8点治疗", [] { return Hero(2).roleStatus.GetHel(); }},
        {{Kind::Spd, 9}, "澄星", "澄星获得了9点速度", [] { return Hero(1).roleStatus.GetSpd(); }},
        {{Kind::Def, 3}, "澄星", "澄星获得了3点防御", [] { return Hero(1).roleStatus.GetDef(); }},
        {{Kind::Mgr, 4}, "澄星", "澄星获得了4点魔抗", [] { return Hero(1).roleStatus.GetMgr(); }},
        // This hero has left the party.
        {{Kind::MaxHP, 50}, "闻笙", "铁戟获得了50点最大生命", [] { return Hero(0).roleStatus.GetMaxHP(); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.message);
        MeetEvent(c.event, c.hero);
        const int before = c.measure();
        host.Press("AreaSelect1/BtnSelect");
        // Calls the handler directly, as the notice is already up; a second row must not pay again
        // on top of the first.
        Shown("AreaSelect2/BtnSelect").onClick();
        EXPECT_EQ(ReadNotice(), c.message);
        RestartAndContinue();
        EXPECT_EQ(c.measure(), before + c.event.val);
        EXPECT_FALSE(Journey().journeyEvents);
    }

    // Kept out of the table because its value is 0 and says nothing about the amount healed. The
    // event names hero 0 while hero 2 is the wounded one, so the recovery has to reach the whole
    // party.
    Hero(2).roleStatus.curHP = 1;
    MeetEvent({Kind::Recover, 0}, "铁戟");
    host.Press("AreaSelect0/BtnSelect");
    EXPECT_EQ(Hero(2).roleStatus.curHP, Hero(2).roleStatus.GetMaxHP());
}

TEST_F(StopsTest, AnEventOffersThreeKindsAndAtMostOnePropertyGain) {
    std::set<Kind> seen;
    for (int visit = 0; visit < 30; ++visit) {
        Journey().journeyEvents.reset();
        EventCenter::Broadcast(EventDefine::OpenJourneyEventPanel);
        std::set<Kind> kinds;
        for (const JourneyEvent& event : *Journey().journeyEvents)
            kinds.insert(std::min(event.eventType, Kind::Main));
        EXPECT_EQ(kinds.size(), 3U);
        seen.merge(kinds);
    }
    // The seven other kinds plus the folded property gain; thirty visits give each of them many
    // chances to turn up.
    EXPECT_EQ(seen.size(), 8U);
}

TEST_F(StopsTest, TheTavernsRefreshGrowsDearerWithinAVisit) {
    // Pays for refreshes at 5 and 6 and leaves 1, too little for the next at 7 or for hiring at
    // 20.
    Journey().gold = 12;
    LandOn(MapGridType::Tavern);
    host.Press("TavernPanel/BtnRefresh");
    EXPECT_EQ(Agree(), "需要5枚金币， 确认刷新？");
    RestartAndContinue();
    host.Press("TavernPanel/BtnRefresh");
    EXPECT_EQ(Agree(), "需要6枚金币， 确认刷新？");
    EXPECT_EQ(Journey().gold, 1);
    host.Press("TavernPanel/BtnRefresh");
    EXPECT_EQ(ReadNotice(), "金币不足，需要7枚金币");
    host.Press("RoleSelect1/BtnHire");
    EXPECT_EQ(ReadNotice(), "金币不足，需要20金币");

    host.Press("TavernPanel/BtnClose");
    LandOn(MapGridType::Tavern);
    // Leaving ends the run of rising prices, so a new visit starts again at 5.
    EXPECT_EQ(Journey().refreshGold, 5);
}

TEST_F(StopsTest, AHiredHeroJoinsAtThePartysLevelAndEndsTheVisit) {
    Journey().level = 6;
    Journey().gold = 20;
    LandOn(MapGridType::Tavern);
    // Index 1 is the hero on card 2. Name and life are read before hiring, to be compared with the
    // hero who actually joins.
    const std::string name = Journey().tavernNames->at(1);
    const std::string life = TextOf("RoleSelect2/TxtHP");
    Press({"RoleSelect2/ImgPortrait", "RoleDetailPanel/BtnClose", "RoleSelect2/BtnHire"});
    EXPECT_EQ(Agree(), "雇佣需要20金币, 确认吗？");
    EXPECT_TRUE(IsShown("ImgRedDot"));

    RestartAndContinue();
    EXPECT_FALSE(IsShown("TavernPanel"));
    EXPECT_EQ(Journey().gold, 0);
    EXPECT_EQ(Hero(3).name, name);
    // A hero who joins at level 6 brings the five points for the levels after the first.
    EXPECT_EQ(Hero(3).skillLeft, 5);
    EXPECT_EQ(life, fmt::format("生命：{}", Hero(3).roleStatus.curHP));
}

TEST_F(StopsTest, AFullPartyIsShownTheThreeWhoRemainButCannotHire) {
    SetParty({"铁戟", "磐石", "玄霆", "松弦", "素琴", "苍槐", "砚秋", "闻笙"});
    Begin();
    LandOn(MapGridType::Tavern);
    // The party holds eight of the eleven heroes, so these three are the only ones left to show,
    // in no fixed order.
    EXPECT_THAT(*Journey().tavernNames, ::testing::UnorderedElementsAre("明珏", "澄星", "若溪"));
    host.Press("RoleSelect3/BtnHire");
    EXPECT_EQ(ReadNotice(), "队伍人数已满");
}

TEST_F(StopsTest, TheTrainerGrantsOnePoint) {
    LandOn(MapGridType::Trainer);
    Press({"ImgRoleDetail1", "BtnCancel"});
    // The party has three heroes, so the fourth portrait must not react.
    EXPECT_FALSE(Shown("ImgRoleDetail4").onClick);
    host.Press("ImgRoleDetail2");
    EXPECT_EQ(Agree(), "确定训练澄星?");
    // Pressed behind the notice after the point has been given; the final counts of 0, 1, 0 show
    // that hero 2 gains nothing from it.
    Shown("ImgRoleDetail3").onClick();
    EXPECT_EQ(ReadNotice(), "澄星获得一个技能点，在人物详情页可以分配选择技能");
    EXPECT_FALSE(Journey().training);
    EXPECT_TRUE(IsShown("ImgRedDot"));

    RestartAndContinue();
    EXPECT_FALSE(IsShown("TrainPanel"));
    EXPECT_EQ((std::array{Hero(0).skillLeft, Hero(1).skillLeft, Hero(2).skillLeft}), (std::array{0, 1, 0}));
}

TEST_F(StopsTest, SkillOffersLastUntilOneIsTakenAndThePanelClosesWithTheLastPoint) {
    Hero(1).skillLeft = 3;
    OpenSkillPoints(2);
    const Texts offers = TextsIn(Shown("AreaTrainItem"));
    RestartAndContinue();
    OpenSkillPoints(2);
    // Compares the texts of all rows, so offers drawn afresh after the restart would be noticed.
    EXPECT_EQ(TextsIn(Shown("AreaTrainItem")), offers);

    const auto take = [this](int row) {
        // Copied before the presses, since taking an offer uses up the stored list it comes from.
        const TrainItemEntity offer = Hero(1).trainItemEntityList->at(row - 1);
        Press({fmt::format("ImgTrainItem{}/BtnTrain", row), "BtnConfirm"});
        return offer;
    };
    const TrainItemEntity passive = take(1);
    EXPECT_EQ(Hero(1).rsp.passiveSkillList.back(), passive.passiveSkill);
    EXPECT_EQ(TextOf("TrainChoosePanel/TxtSkillLeft"), "剩余技能点：2");

    const TrainItemEntity enhancement = take(3);
    EXPECT_TRUE(enhancement.activeSkill->SkillEnhancementsContains(enhancement.skillEnhancementType));

    // Taken after the first two choices, so only the last gain has to be added to match the saved
    // hero.
    Properties<int> expected = Hero(1).roleStatus.GetProperties();
    const TrainItemEntity gain = take(6);
    // PropertyMember turns the property's code into a pointer to member, so the right field is
    // raised whichever property was drawn.
    expected.*PropertyMember<int>(gain.property) += gain.propertyValue;
    EXPECT_FALSE(IsShown("TrainChoosePanel"));

    Restart();
    EXPECT_EQ(Hero(1).roleStatus.GetProperties(), expected);
    EXPECT_EQ(Hero(1).skillLeft, 0);
    EXPECT_FALSE(Hero(1).trainItemEntityList);
}

TEST_F(StopsTest, AStoredOfferOfAnotherLengthIsDrawnAnew) {
    Hero(1).skillLeft = 1;
    // Covers both an empty list and one that is merely too short; each must be replaced by a full
    // set when the panel opens.
    for (const std::size_t size : {0, 2}) {
        Hero(1).trainItemEntityList.emplace(size, TrainItemEntity(PropertyCode::Def, 3));
        Storage::SaveJourneyAsJsonToFile();
        RestartAndContinue();
        OpenSkillPoints(2);
        EXPECT_EQ(Hero(1).trainItemEntityList->size(), TrainItemEntity::kOffered) << size;
        EXPECT_FALSE(TextOf("ImgTrainItem6/TxtDesc").empty()) << size;
    }
}

TEST_F(StopsTest, PropertyGainsTakeThePlaceOfWhatAHeroCanNoLongerLearn) {
    Role& mage = Hero(1);
    std::set<std::string> learned;
    for (int passives = 0; passives < 3; ++passives) {
        // The mix depends on what the hero can still learn, so it holds for every draw and the
        // first offer of the next draw is again a passive. After three passives it becomes EE++++.
        ASSERT_EQ(KindsOffered(mage), "PPEE++");
        const TrainItemEntity offer = Training::DrawOffers(mage).front();
        EXPECT_TRUE(learned.insert(Training::GetDesc(offer)).second);
        Training::Train(mage, offer);
    }
    // The limit of 100 keeps a hero who never runs out of enhancements from hanging the test; the
    // assertion after the loop then reports it.
    for (int points = 0; points < 100 && KindsOffered(mage) == "EE++++"; ++points) {
        Training::Train(mage, Training::DrawOffers(mage).front());
    }
    ASSERT_EQ(KindsOffered(mage), "E+++++");
    // Uses up the last enhancement, so the draws below consist of property gains alone.
    Training::Train(mage, Training::DrawOffers(mage).front());

    using enum PropertyCode;
    std::map<PropertyCode, std::pair<int, int>> ranges;
    for (int draw = 0; draw < 300; ++draw) {
        for (const TrainItemEntity& offer : Training::DrawOffers(mage)) {
            const int value = offer.propertyValue;
            // The first sighting sets both ends to the drawn value, and later ones can only widen
            // the range.
            auto& range = ranges.try_emplace(offer.property, value, value).first->second;
            range = {std::min(range.first, value), std::max(range.second, value)};
        }
    }
    // Exact equality needs both ends of each range to be drawn, hence the 300 draws. It also rules
    // out any other property, such as Str or Hel for this mage.
    EXPECT_EQ(ranges, (decltype(ranges){
                          {Def, {3, 6}}, {Mgr, {3, 6}}, {Mag, {6, 12}}, {Spd, {6, 12}}, {MaxHP, {30, 60}}}));
}

TEST_F(StopsTest, TwoPassivesRaiseAPropertyOnceAndForTheWholeJourney) {
    const struct {
        std::string hero;
        std::shared_ptr<PassiveSkill> passive;
        // What the passive adds to the hero's range and to both maximum and current energy.
        int range, energy;
    } cases[] = {
        {.hero = "松弦", .passive = MakePassives<RangeExtension>().front(), .range = 2, .energy = 0},
        {.hero = "澄星", .passive = MakePassives<MagicSublimation>().front(), .range = 0, .energy = 50},
    };
    for (const auto& [hero, passive, range, energy] : cases) {
        SCOPED_TRACE(hero);
        SetParty({hero});
        Properties<int> expected = Hero(0).roleStatus.GetProperties();
        expected.range += range;
        expected.maxEnergy += energy;
        const int expectedEnergy = Hero(0).roleStatus.curEnergy + energy;
        Hero(0).skillLeft = 1;
        // Filled to the full length, because a list of another length would be drawn anew and the
        // passive under test lost.
        Hero(0).trainItemEntityList.emplace(TrainItemEntity::kOffered, TrainItemEntity(passive));
        Storage::SaveJourneyAsJsonToFile();
        RestartAndContinue();
        OpenSkillPoints(1);
        Press({"ImgTrainItem1/BtnTrain", "BtnConfirm"});

        Restart();
        // Loading must not apply the passive again: for 澄星 that would add 100 energy instead of
        // 50.
        EXPECT_EQ(Hero(0).roleStatus.GetProperties(), expected);
        EXPECT_EQ(Hero(0).roleStatus.curEnergy, expectedEnergy);

        // Gains a level and then builds the battle status, two further points where the bonus
        // could be lost or added twice. Only range and maximum energy are compared from here on.
        Journey().AddExp(Journey().GetNextExp());
        const CharacterStatus inBattle(Hero(0).roleStatus, 1, {});
        EXPECT_EQ(inBattle.GetRange(), expected.range);
        EXPECT_EQ(inBattle.GetMaxEnergy(), expected.maxEnergy);
    }
}

}  // namespace
}  // namespace quorvane
