/*
 * Plays the camp through its buttons, from the heroes' sheets and the mall to the start of a
 * journey. The fixture signs in during construction, so each test begins with a new account in an
 * open camp. A test often changes the account directly, presses the buttons a player would press
 * and then compares texts, tips and account data. Account changes that a panel displays have to
 * come before the panel is opened. Where saving matters, the game is launched again and the
 * account read back.
 */
#include <thread>

#include "camp/camp_fixture.h"
#include "camp/camp_screen.h"
#include "engine/files.h"
#include "engine/text/text_layout.h"
#include "foundation/event_center.h"
#include "foundation/message_queue.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/role.h"
#include "look/widgets.h"

namespace quorvane {
namespace {

using namespace std::chrono_literals;

class CampTest : public CampFixture {
protected:
    CampTest() { SignIn(); }

    // Needs an open box panel and a ripe box. The panel is closed at once, and the treasure must
    // still appear within 1.7 seconds.
    void OpenABox() {
        host.Press("BtnOpenBox");
        host.Press("BoxPanel/BtnClose");
        ASSERT_TRUE(host.StepUntil([] { return IsShown("TreasurePanel"); }, 1.7f));
    }

    // Takes the first figure listed under the tab. A slot that is already filled gets the new
    // figure instead of the old one.
    void Pick(const std::string& slot, const std::string& tab) {
        host.Press("JourneyStartPanel/" + slot + "/ImgPortrait");
        host.Press(tab);
        host.Press("SelectFigurePanel/ImgSelect0/BtnSelect");
    }

    /// Posts take real time.
    bool AwaitTip(const std::string& text) {
        return host.StepUntil(
            [&] {
                // Game time runs ahead of the real request, so each step sleeps briefly to let the
                // answer arrive. The limit of 120 below is in game time.
                std::this_thread::sleep_for(2ms);
                return Tipped(text);
            },
            120);
    }
};

TEST_F(CampTest, AHeroLevelsUpFromHisSheetAndTheRosterFollows) {
    // Enough pieces for all seven level-ups below and for a further one.
    Account().RequireFigure("铁戟").piece = 1000;
    host.Press("Figure0");
    host.Press("ActiveSkill1/SkillEnhancement");
    EXPECT_EQ(Shown<Label>("TxtSkillEnhancement4").style.color, Palette::Earned(true));
    host.Press("SkillEnhancementMask");
    host.Press("FigureDetailPanel/BtnLevelUp");
    // Seven presses lead from level 1 to level 8. The entry checked next shows the level after
    // that, hence Lv.9.
    for (int i = 0; i < 7; ++i) host.Press("LevelUpPanel/BtnLevelUp");
    EXPECT_EQ(TextOf("LevelUpEntity1/TxtLevel"), "Lv.9");
    host.Press("LevelUpPanel/BtnUpArrow");
    EXPECT_EQ(Shown<Label>("LevelUpEntity7/TxtDesc").style.color, Palette::Earned(true));
    host.Press("LevelUpPanel/BtnClose");
    EXPECT_EQ(TextOf("FigureDetailPanel/TxtTitle"), "铁戟(lv.8)");
    host.Press("FigureDetailPanel/BtnClose");
    EXPECT_EQ(TextOf("Figure0/TxtLevel/TxtValue"), "Lv.8");
    EXPECT_TRUE(IsShown("Figure0/RedDot") && !IsShown("Figure1/RedDot"));

    // The team is raised in the same panel as a hero but pays with diamonds, which a new account
    // lacks.
    host.Press("BtnTeamUpdate");
    host.Press("LevelUpPanel/BtnLevelUp");
    EXPECT_TRUE(Tipped("还需要更多的钻石"));
}

TEST_F(CampTest, EveryHerosSkillTextsFitTheShortestScreen) {
    for (const auto& hero : Account().GetAvailableFigures()) {
        // Opened by event rather than by button, so that one loop can go through the whole roster
        // without closing a sheet.
        EventCenter::Broadcast(EventDefine::OpenFigureDetail, hero, false);
        for (const std::string list : {"ActiveSkill", "PassiveSkill"}) {
            // The rows are characters, so adding one to the list name appends its digit.
            for (const char row : {'1', '2', '3', '4'}) {
                const auto& description = Shown<Label>(list + row + "/SkillDesc");
                EXPECT_FALSE(description.Block().overflows) << description.text;
            }
        }
    }
}

TEST_F(CampTest, BoxesRipenUpToTheCap) {
    host.Press("BtnDaily");
    host.Press("BtnOpenBox");
    EXPECT_TRUE(Tipped("目前没有可以开启的宝箱"));
    // A box takes eight hours. The last digit is left open because a few seconds have passed since
    // the account was made.
    EXPECT_THAT(TextOf("TxtNextBox"), testing::StartsWith("07:59:5"));
    host.Press("BoxPanel/BtnClose");

    // Eighty hours would ripen ten boxes at eight hours each, but the cap holds them at three. At
    // the cap the countdown rests at zero.
    host.SkipTime(80h);
    host.Press("BtnDaily");
    EXPECT_EQ(TextOf("TxtBoxCount"), "x 3");
    EXPECT_EQ(TextOf("TxtNextBox"), "00:00:00");
    OpenABox();
    host.Step();
    EXPECT_EQ(TextOf("TxtBoxCount"), "x 2");
}

TEST_F(CampTest, ABoxIsDoubledOnceAndOnlyByItsOwnAdvert) {
    // Gives the full three boxes, as many as this test opens.
    host.SkipTime(80h);
    host.Press("BtnDaily");
    OpenABox();
    // A new account has no diamonds, so the balance is exactly what the first box gave. That is
    // why doubling the box doubles the balance.
    const int single = Account().diamond;
    host.Press("PlayAd");
    adverts->Latest().WatchToEnd();
    host.Press("PlayAd");
    EXPECT_TRUE(Tipped("双倍已经获取"));
    EXPECT_EQ(Account().diamond, 2 * single);
    host.Press("TreasurePanel/BtnClose");

    OpenABox();
    // The mark of the doubled box must not carry over to the next one.
    EXPECT_EQ(Shown<Label>("TreasurePanel/TxtPieceCount").style.color, Palette::kCream);
    host.Press("PlayAd");
    ScriptedAd& late = adverts->Latest();
    // This advert is closed without a reward and its box is left. When the reward comes late,
    // another box is open, and it must gain nothing from it.
    late.Close();
    host.Press("TreasurePanel/BtnClose");
    OpenABox();
    const int before = Account().diamond;
    late.Reward();
    EXPECT_EQ(Account().diamond, before);
}

TEST_F(CampTest, TheMallTradesEachGoodOnceAndChargesForARedraw) {
    // The sums follow from this: 120 - 40 for the pieces leaves 80, and 80 - 20 for the redraw
    // leaves 60.
    Account().diamond = 120;
    Account().buyGoods[0] = {.piece = 4, .name = "若溪"};
    host.Press("BtnMall");
    host.Press("AreaBuy/Good0");
    EXPECT_EQ(Question(), "确定以40钻石购买4片若溪碎片？");
    host.Press("BtnConfirm");
    EXPECT_EQ(TextOf("MallPanel/TxtDiamondCount/TxtValue"), "x 80");
    EXPECT_EQ(Account().RequireFigure("若溪").piece, 4);
    // A sold good no longer asks for confirmation, so it cannot be paid for twice.
    host.Press("AreaBuy/Good0");
    EXPECT_FALSE(IsShown("ConfirmPanel"));

    host.Press("MallPanel/BtnRefresh");
    EXPECT_THAT(Question(), testing::StartsWith("刷新需要20钻石，免费刷新还需要23:59:"));
    host.Press("BtnConfirm");
    EXPECT_EQ(TextOf("MallPanel/TxtDiamondCount/TxtValue"), " x 60");
    EXPECT_FALSE(Account().buyGoods[0].sold);
}

TEST_F(CampTest, AMallListWithoutSixOffersIsDrawnAnewFreeOfCharge) {
    Account().buyGoods.resize(3);
    // The sold mark would vanish if the sell list were drawn anew as well, so it shows that this
    // list is left alone.
    Account().sellGoods[0].sold = true;
    const std::vector<Good> sell = Account().sellGoods;
    // A copy by value, taken after the changes above and before the mall can touch the account.
    const GameDataHolder before = Account();
    host.Press("BtnMall");
    EXPECT_EQ(Account().buyGoods.size(), 6);
    EXPECT_TRUE(IsShown("AreaBuy/Good5"));
    EXPECT_EQ(Account().sellGoods, sell);
    EXPECT_EQ(std::tuple(Account().diamond, Account().refreshTimes, Account().preRefreshTime),
              std::tuple(before.diamond, before.refreshTimes, before.preRefreshTime));

    const std::vector<Good> buy = Account().buyGoods;
    // The completed list must be saved at once. Otherwise the next launch would draw other offers.
    LaunchAgainAndSignIn();
    EXPECT_EQ(Account().buyGoods, buy);
}

TEST_F(CampTest, VolumesApplyAtOnceAndAreSavedOnClosing) {
    host.Press("BtnConfig");
    host.Press("BtnCopy");
    EXPECT_EQ(host.Clipboard(), "TAPplayer");
    host.Drag(Shown("SliderSoundEffect").ScreenRect().Center(), {0, 0});
    host.Drag(Shown("SliderMusic").ScreenRect().Center(), {479, 0});
    // Checked before the panel closes, since the sound must follow the slider immediately. The
    // sound counts from 0 to 1, the account from 0 to 100.
    EXPECT_EQ(host.Sound().musicVolume, 1);
    host.Press("GameConfigPanel/BtnClose");

    LaunchAgainAndSignIn();
    EXPECT_EQ(Account().musicVolume, 100);
    // The saved volume must also reach the sound after signing in, not just the account.
    EXPECT_EQ(host.Sound().effectVolume, 0);
}

TEST_F(CampTest, FeedbackArrivesWithTheRecordsOrKeepsItsText) {
    host.Press("BtnConfig");
    host.Press("BtnErrorReport");
    host.Press("BtnReport");
    EXPECT_TRUE(Tipped("请填写反馈内容"));
    auto& input = Shown<TextInput>("InputFieldErrorSupport");
    input.SetText("很好玩");
    host.Press("BtnReport");
    ASSERT_TRUE(AwaitTip("反馈提交成功！"));
    EXPECT_EQ(input.Text(), "");
    // The scripted server keeps what it receives in the data folder, so the test can read the
    // report and the records from disk.
    const std::filesystem::path server = host.DataFolder() / "server";
    EXPECT_THAT(ReadFile(ListFiles(server / "reports/TAPplayer").at(0)), testing::HasSubstr("很好玩"));
    EXPECT_EQ(ListFiles(server / "records/TAPplayer").size(), 1U);

    CutTheNetwork();
    input.SetText("再说一句");
    host.Press("BtnReport");
    ASSERT_TRUE(AwaitTip("提交失败，请稍后再试"));
    // The text is cleared only on success, so a failed report can be sent again without typing.
    EXPECT_EQ(input.Text(), "再说一句");
    TakeErrors();
}

TEST_F(CampTest, TheTeamIsCheckedBeforeAJourneyStarts) {
    // One level above the best finished one is open: 3 allows 4, and option 5 is refused.
    Account().maxJourneyLevel = 3;
    host.Press("BtnJourney");
    host.Press("DropdownLevel");
    host.Press("Option5");
    EXPECT_TRUE(Tipped("目前最大可选难度为4，通过冒险可解锁更高难度"));
    // Cancels after reading the question, so the journey does not start and the team can be
    // changed for the next check.
    const auto askToStart = [this] {
        host.Press("JourneyStartPanel/BtnStart");
        std::string question = Question();
        host.Press("ConfirmPanel/BtnCancel");
        return question;
    };
    host.Press("JourneyStartPanel/BtnStart");
    EXPECT_TRUE(Tipped("请选择出战英雄"));
    Pick("ImgSelect1", "BtnMage");
    Pick("ImgSelect2", "BtnMage");
    // The checks come in a fixed order: an empty team, free slots, a missing tank, a missing
    // healer. Two mages and an archer lack both tank and healer, yet only the tank is asked about.
    EXPECT_EQ(askToStart(), "出战队伍未满，确认出发？");
    Pick("ImgSelect0", "BtnArcher");
    EXPECT_EQ(askToStart(), "没有坦克，确认出发？");
    Pick("ImgSelect0", "BtnTank");
    EXPECT_EQ(askToStart(), "没有治疗，确认出发？");
    Pick("ImgSelect1", "BtnPriest");
    // With tank, priest and mage nothing is left to ask, and the journey starts without a
    // question.
    host.Press("JourneyStartPanel/BtnStart");

    EXPECT_FALSE(IsShown("GamePanel"));
    std::string party;
    for (const auto& role : JourneyDataHolder::GetInstance().roleList) party += role->name;
    // The party follows the slots and not the order of picking, in which slot 0 was filled last.
    EXPECT_EQ(party, "铁戟砚秋苍槐");
    LaunchAgainAndSignIn();
    EXPECT_EQ(TextOf("BtnJourney/TxtCaption"), "继续冒险");
}

TEST_F(CampTest, TheTestPanelsListTheLogAndRefuseAMissingJourney) {
    AddTestPanels(Root());
    Root().Find("TestAdPanel")->Show();
    for (int i = 0; i < 5; ++i) MessageQueue::Send(MessageQueueType::LogShow, "line");
    host.StepFor(0.2f);
    // Five lines of 50 each.
    EXPECT_EQ(Shown("TestAdPanel/Content").size.y, 250);
    host.Press("TestJourneyPanel/BtnLoad");
    EXPECT_TRUE(Tipped("没有读取到记录"));
}

}  // namespace
}  // namespace quorvane
