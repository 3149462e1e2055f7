// A battle from its deployment to each of its ways out.
#include <gmock/gmock.h>

#include "battle/board_view.h"
#include "battle/deployment.h"
#include "battle/grid_service.h"
#include "enemies/encounters/enemy_group.h"
#include "foundation/event_center.h"
#include "foundation/message_queue.h"
#include "gamedata/journey_data_holder.h"
#include "skills/active/priest_skills.h"
#include "skills/active/warrior_skills.h"
#include "skills/passives/enemy_passives.h"
#include "support/battle_fixture.h"

namespace quorvane {
namespace {

using Deployment::PrepareSlot;
using testing::ElementsAre;
using testing::IsEmpty;

class BattleFlowTest : public BattleTest {
protected:
    // Each way out of a battle records a word, so `exits` tells which ones were taken and in what
    // order. The group starts as 7 so that a test can tell a cleared value, 0, from one left
    // alone.
    BattleFlowTest() {
        Record(EventDefine::ReturnToJourneyMap, "map");
        Record(EventDefine::OpenJourneyResultPanel, "journey result");
        Record(EventDefine::EndJourney, "camp");
        journey.currentMap = 1;
        journey.enemyGroupId = 7;
    }

    void Record(Event<> event, std::string what) {
        EventCenter::AddListener(event, *this, [this, what] { exits.push_back(what); });
    }
    void Answer(const std::string& button) {
        host.Press(button);
        host.Press("ConfirmPanel/BtnConfirm");
    }
    void Attack(Cell cell) {
        host.Press("btn_normalAttack");
        PressCell(cell);
    }
    // Reads the party's own roles, where a battle's outcome is written back, and not the live
    // units in `heroes`.
    static std::vector<int> HitPoints(const RoleList& roles) {
        std::vector<int> hitPoints;
        for (const auto& role : roles) hitPoints.push_back(role->roleStatus.curHP);
        return hitPoints;
    }

    JourneyDataHolder& journey = JourneyDataHolder::GetInstance();
    std::vector<std::string> exits;
};

TEST_F(BattleFlowTest, AVictoryIsWrittenBackAccordingToItsKind) {
    // The expected values run in the order of `party`. In the ordinary row the 300 damage leaves
    // 300, the fallen hero returns with 1, and the reserve hero keeps 600. The level-up row
    // expects the values from before the battle, with 5 more for the third hero's added hit
    // points; the boss row expects full ones. The anger user ends at 50 energy in all three.
    const struct {
        const char* what;
        bool boss;
        const char* levelRose;
        std::vector<int> hitPoints;
        std::vector<int> energy;
    } cases[] = {
        {"ordinary", false, "FALSE", {300, 300, 1, 600}, {33, 50, 0, 50}},
        {"with a level-up", false, "TRUE", {600, 600, 605, 600}, {50, 50, 50, 50}},
        {"boss", true, "FALSE", {1000, 1000, 1005, 1000}, {100, 50, 100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RoleList party{
            MakeHero({.at = {0, 0}, .hp = 600, .energy = 50}),
            MakeHero({.at = {1, 0}, .energyType = EnergyType::Anger, .hp = 600, .energy = 50}),
            MakeHero({.at = {2, 0}, .hp = 600, .energy = 50}), MakeHero({.hp = 600, .energy = 50})};
        // Set anew for each row, since the end of the previous battle clears both, as the last two
        // checks show.
        journey.bossEvent = c.boss;
        journey.enemyGroupId = 7;
        Begin(party, {MakeEnemy({.at = {0, 6}})});
        // `heroes` holds the three deployed units; the fourth has no cell and stays in reserve.
        for (const CharacterPtr& hero : heroes)
            hero->status.StatusChange({.hpChange = -300, .energyChange = -17});
        heroes[0]->magAdded = 2;
        heroes[2]->hpAdded = 5;
        heroes[2]->status.curHP = 0;
        Settle();
        MessageQueue::Send(MessageQueueType::BattleEndContinue, c.levelRose);
        host.Step();

        EXPECT_EQ(HitPoints(party), c.hitPoints);
        for (std::size_t i = 0; i < party.size(); ++i)
            EXPECT_EQ(party[i]->roleStatus.curEnergy, c.energy[i]) << i;
        EXPECT_EQ(party[0]->roleStatus.GetMag(), 102);
        EXPECT_EQ(party[2]->roleStatus.GetMaxHP(), 1005);
        EXPECT_EQ(journey.killedBoss, c.boss ? 1 : 0);
        EXPECT_EQ(journey.enemyGroupId, 0);
        EXPECT_FALSE(journey.bossEvent);
    }
}

TEST_F(BattleFlowTest, TheEncountersSkillGoesToTheFirstPriestOnTheBoard) {
    const auto lend = [](int id) -> std::shared_ptr<ActiveSkill> { return std::make_shared<Heal>(id); };
    // The first priest has no cell and so is not on the board. That makes `heroes[0]` the plain
    // hero and `heroes[1]` the first deployed priest, the one expected to get the skill.
    Prepare({MakeHero({.profession = Profession::Priest}), MakeHero({.at = {0, 0}}),
             MakeHero({.at = {1, 0}, .profession = Profession::Priest}),
             MakeHero({.at = {2, 0}, .profession = Profession::Priest})},
            std::make_shared<EnemyGroup>("演武", RoleList{MakeEnemy({.at = {0, 6}})}, false, lend));
    Start();
    EXPECT_EQ(heroes[0]->extraSkill, nullptr);
    EXPECT_NE(heroes[1]->extraSkill, nullptr);
    EXPECT_EQ(heroes[2]->extraSkill, nullptr);
}

/// The same exchange is left after every so many frames: in the bar's animation, a walk, an attack, a
/// counter, a death and the reserve picker.
TEST_F(BattleFlowTest, LeavingAtAnyMomentLeavesNothingRunning) {
    // The events each button must raise, in order. An empty list stands for the restart, which
    // raises none and returns to the start button.
    const std::pair<std::string, std::vector<std::string>> ways[] = {
        {"BtnRestart", {}}, {"BtnGiveUp", {"map", "journey result"}}, {"BtnReturn", {"camp"}}};
    const BoardView& board = GridService::GetInstance().GetBoard();
    for (const auto& [button, expectedExits] : ways) {
        bool pickerWasOpen = false;
        // Every pass plays the same exchange from a new battle and leaves 7 frames later than the
        // last, until the reserve picker has been open at the moment of leaving.
        for (int frames = 0; !pickerWasOpen; frames += 7) {
            SCOPED_TRACE(fmt::format("{} after {} frames", button, frames));
            // Ends the test if the picker does not open, where the loop would otherwise run on.
            ASSERT_LT(frames, 1000);
            // With 1 hit point the hero dies to the enemy's counter, which calls up the picker for
            // the reserve.
            const RoleList party{
                MakeHero({.at = {2, 1}, .hp = 1, .spd = 100, .skills = MakeSkills<NormalAttack>()}),
                MakeHero({})};
            Begin(party, {MakeEnemy({.at = {2, 3}, .passives = {std::make_shared<SpiritStrikeback>()}})});
            RunTurns();
            for (int frame = 0; frame < frames; ++frame) {
                if (IsShown("btn_move")) {
                    host.Press("btn_move");
                    PressCell({2, 2});
                } else if (IsShown("btn_normalAttack")) {
                    Attack({2, 3});
                }
                host.Step();
            }
            pickerWasOpen = IsShown("BenchPanel");
            Answer("Buttons/" + button);
            host.StepFor(3);

            const bool restarted = expectedExits.empty();
            // `exits` is emptied for the next pass, since one fixture serves all of them;
            // `showJourneyResult` is reset below for the same reason.
            EXPECT_EQ(std::exchange(exits, {}), expectedExits);
            EXPECT_EQ(IsShown("BattlePanel/BtnStart"), restarted);
            EXPECT_EQ(board.figures.Children().size(), restarted ? 3U : 0U);
            EXPECT_EQ(board.effects.Children().size(), restarted ? 3U : 0U);
            EXPECT_THAT(Root().Find("DelayPortraitContainer")->Children(), IsEmpty());
            EXPECT_FALSE(IsShown("ActionMenu") || IsShown("BenchPanel") || won);
            EXPECT_EQ(BattleDataHolder::GetActingCharacter(), nullptr);
            EXPECT_EQ(MessageQueue::Count(MessageQueueType::NextTurn), 0);
            EXPECT_EQ(MessageQueue::Count(MessageQueueType::StatusChange, enemies[0]->id), 0);
            // An abandoned battle writes nothing back, so the party keeps its 1 and 1000 hit
            // points even when the hero had fallen.
            EXPECT_THAT(HitPoints(party), ElementsAre(1, 1000));
            EXPECT_EQ(journey.enemyGroupId, 7);
            EXPECT_EQ(std::exchange(journey.showJourneyResult, false), button == "BtnGiveUp");
        }
    }
}

TEST_F(BattleFlowTest, TheResultWithdrawsTheButtonBarAndItsQuestion) {
    // The enemy's single hit point lets one attack decide the battle, so the question is opened
    // while the result is already due.
    Begin({{.at = {2, 2}}}, {{.at = {2, 3}, .hp = 1}});
    ReachTurnOf(heroes[0]);
    Cast<NormalAttack>(heroes[0], enemies[0]);
    host.Press("Buttons/BtnRestart");
    EXPECT_EQ(AwaitTurn(), nullptr);
    EXPECT_EQ(won, true);
    EXPECT_FALSE(IsShown("ConfirmPanel"));
    // A tap at the button's place on the screen, to check that the bar no longer answers it.
    host.Tap(Shown("Buttons/BtnRestart").ScreenRect().Center());
    EXPECT_FALSE(IsShown("ConfirmPanel"));
}

TEST_F(BattleFlowTest, APartyDeploysLosesAHeroWinsWithItsReserveAndIsWrittenBack) {
    const auto scout = MakeHero({.name = "斥候", .hp = 50, .spd = 400, .skills = MakeSkills<NormalAttack>()});
    const auto veteran =
        MakeHero({.name = "老兵", .str = 150, .spd = 400, .skills = MakeSkills<NormalAttack>()});
    const auto cook = MakeHero({.name = "伙夫", .hp = 400});
    const auto bandit =
        MakeEnemy({.at = {2, 5}, .maxHP = 300, .spd = 1, .passives = {std::make_shared<SpiritStrikeback>()}});
    Prepare({cook, scout, veteran}, std::make_shared<EnemyGroup>("山贼", RoleList{bandit}));

    // The slots follow the party, so slot 1 holds the scout. Cook and veteran stay in reserve, and
    // that makes the veteran the second choice in the picker.
    DragFigure(PrepareSlot(1), {2, 2});
    host.Press("BattlePanel/BtnStart");
    WaitFor("btn_move");
    host.Press("btn_move");
    PressCell({2, 4});
    WaitFor("btn_normalAttack");
    Attack({2, 5});

    WaitFor("BenchPanel");
    EXPECT_THAT(TextOf("AreaRoleSelect2/TxtName"), testing::StartsWith("老兵"));
    host.Press("AreaRoleSelect2/BtnConfirm");
    // The first blow leaves the bandit alive to counter once, which takes the veteran from 1000 to
    // 900; the second ends the battle.
    for (int blow = 0; blow < 2; ++blow) {
        WaitFor("btn_normalAttack");
        Attack({2, 5});
    }

    WaitFor("BattleResultPanel");
    EXPECT_EQ(TextOf("TxtResult"), "胜利！");
    host.Press("BattleResultPanel/BtnContinue");
    host.Press("TrophyPanel/BtnContinue");
    host.Step();
    EXPECT_THAT(exits, ElementsAre("map"));
    EXPECT_FALSE(IsShown("BattlePanel"));
    EXPECT_THAT(journey.roleList, ElementsAre(scout, cook, veteran));
    EXPECT_THAT(HitPoints(journey.roleList), ElementsAre(1, 400, 900));
    // The cell of his deployment is kept, not {2, 4}, where he walked and fell.
    EXPECT_EQ(scout->roleStatus.pos, (Cell{2, 2}));
    EXPECT_EQ(journey.enemyGroupId, 0);
    EXPECT_EQ(journey.unEquipedRunes.size(), 1U);
}

TEST_F(BattleFlowTest, ALostBattleCanBeFoughtAgainOrEndsTheJourney) {
    Prepare({{.at = {2, 2}, .hp = 1, .spd = 400, .skills = MakeSkills<NormalAttack>()}},
            {{.at = {2, 3}, .passives = {std::make_shared<SpiritStrikeback>()}}});
    const auto lose = [this] {
        WaitFor("BattlePanel/BtnStart");
        host.Press("BattlePanel/BtnStart");
        WaitFor("btn_normalAttack");
        Attack({2, 3});
        WaitFor("BattleResultPanel");
        EXPECT_EQ(TextOf("TxtResult"), "失败！");
        // One hit takes the enemy from 1000 to 900. The second fight ends on the same number,
        // which shows that the restart gave it back its health.
        EXPECT_EQ(BattleDataHolder::GetAllActiveEnemys().at(0)->status.curHP, 900);
    };
    lose();
    Answer("BattleResultPanel/BtnRestart");
    lose();
    host.Press("BattleResultPanel/BtnContinue");
    host.Step();
    EXPECT_THAT(exits, ElementsAre("map", "journey result"));
    EXPECT_TRUE(journey.showJourneyResult);
    EXPECT_FALSE(journey.journeySuccess);
    EXPECT_FALSE(IsShown("BattlePanel"));
}

}  // namespace
}  // namespace quorvane
