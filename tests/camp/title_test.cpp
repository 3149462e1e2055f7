/*
 * Covers the way from the title into the camp: the store's sign-in, the compliance verdict, and
 * the loading or creation of the account. The tests script the store's answers or prepare record
 * files, then press the sign-in button. A success opens the game panel, while a refusal or an
 * unreadable game record leaves the title in place with a tip. Records are compared on disk as
 * well, since a failed load must not overwrite them.
 */
#include "camp/camp_fixture.h"
#include "engine/files.h"
#include "foundation/event_center.h"
#include "foundation/user_folder.h"
#include "gamedata/team_service.h"

namespace quorvane {
namespace {

using TitleTest = CampFixture;

TEST_F(TitleTest, ANewPlayerGetsAnAccountAndTheGameStartsOnce) {
    int openings = 0;
    EventCenter::AddListener(EventDefine::OpenGamePanel, *this, [&] { ++openings; });
    // The button is pressed again while the first sign-in still awaits its verdict, and a second
    // verdict follows later. The store must see one sign-in and the game panel must open once.
    PressSignIn();
    SignIn();
    store->GiveVerdict(kCompliancePassed);
    host.StepFor(0.2f);

    EXPECT_EQ(store->signIns, std::vector<std::vector<std::string>>{{"basic_info"}});
    EXPECT_EQ(store->complianceChecks, std::vector<std::string>{"player"});
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(IsShown("GameStartPanel"));
    EXPECT_EQ(TextOf("BtnJourney/TxtCaption"), "新的冒险");
    // Figures count from 0, so a new account shows eleven heroes.
    EXPECT_TRUE(IsShown("Figure10") && !IsShown("Figure11"));
    EXPECT_EQ(Account().musicVolume, 80);
    EXPECT_TRUE(std::filesystem::exists(GameRecordPath("TAPplayer")));
}

TEST_F(TitleTest, EveryRefusalGivesItsTipAndLeavesTheButtonUsable) {
    const struct {
        std::exception_ptr error;
        const char* unionId;
        // Empty where the sign-in itself fails, because no compliance check follows then.
        std::optional<int> verdict;
        const char* tip;
    } kCases[] = {
        {std::make_exception_ptr(SignInCancelled()), "player", {}, "用户取消登录"},
        {std::make_exception_ptr(std::runtime_error("down")), "player", {}, "登录失败，出现异常：down"},
        {nullptr, "", {}, "登录失败，出现异常：没有获取到用户 ID"},
        {nullptr, "player", 1030, "触发防沉迷，当前用户无法使用"},
        {nullptr, "player", 1050, "触发防沉迷，当前用户无法使用"},
        {nullptr, "player", 1100, "触发防沉迷，当前用户无法使用"},
        {nullptr, "player", 0, "防沉迷认证失败"},
    };
    for (const auto& test : kCases) {
        store->signInError = test.error;
        store->unionId = test.unionId;
        PressSignIn();
        if (test.verdict) store->GiveVerdict(*test.verdict);
        EXPECT_THAT(Tips(), testing::ElementsAre(test.tip));
        EXPECT_FALSE(store->signedIn);
        // Lets the tip disappear, so that the next round finds its own tip alone.
        host.StepFor(3);
    }
    SignIn();
    EXPECT_TRUE(IsShown("GamePanel"));
}

TEST_F(TitleTest, ARecordFromAnOlderRosterGainsTheNewHeroesAndIsSaved) {
    SignIn();
    const auto veteran = Account().GetFigureByName("铁戟");
    veteran->piece = 7;
    // Cuts the roster down to one hero, as an older record would hold it. His seven pieces show
    // whether loading keeps existing progress.
    Account().dicFigures = {};
    Account().dicFigures["铁戟"] = veteran;
    TeamService::SaveGame();
    const std::size_t oldSize = ReadFile(GameRecordPath("TAPplayer")).size();

    LaunchAgainAndSignIn();
    EXPECT_TRUE(IsShown("Figure10"));
    EXPECT_EQ(Account().RequireFigure("铁戟").piece, 7);
    // The file has grown, so the added heroes were written back and not merely shown.
    EXPECT_GT(ReadFile(GameRecordPath("TAPplayer")).size(), oldSize);
}

TEST_F(TitleTest, AnUnreadableGameRecordKeepsTheTitleAndStaysUntouched) {
    WriteFile(GameRecordPath("TAPplayer"), "garbage");
    SignIn();
    // The second attempt shows that the button still works and that the failure repeats, with one
    // error each time.
    SignIn();
    EXPECT_EQ(TakeErrors().size(), 2U);
    EXPECT_FALSE(Tips().empty() || IsShown("GamePanel"));
    EXPECT_EQ(ReadFile(GameRecordPath("TAPplayer")), "garbage");
}

// Unlike the game record, a damaged journey does not stop the sign-in. The camp offers a new
// journey and the file stays as it was.
TEST_F(TitleTest, AnUnreadableJourneyCountsAsNone) {
    WriteFile(JourneyRecordPath("TAPplayer"), "garbage");
    SignIn();
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_FALSE(Tips().empty());
    EXPECT_EQ(TextOf("BtnJourney/TxtCaption"), "新的冒险");
    EXPECT_EQ(ReadFile(JourneyRecordPath("TAPplayer")), "garbage");
}

TEST_F(TitleTest, WithoutAServerTheCampOpensAndBoxAndMallSaySo) {
    CutTheNetwork();
    SignIn();
    // Without an answer from the server the waiting time for boxes is not started.
    EXPECT_EQ(Account().preOpenBoxTime, 0);
    host.Press("BtnDaily");
    EXPECT_EQ(Question(), "网络异常，请稍后重试");
    host.Press("BtnContinue");
    host.Press("BtnMall");
    host.Press("MallPanel/BtnRefresh");
    EXPECT_TRUE(Tipped("网络异常，请确保网络连通"));
}

}  // namespace
}  // namespace quorvane
