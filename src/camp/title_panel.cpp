/// The first screen: signing in, the age check, and loading or making the account.
#include <fmt/format.h>

#include "camp/camp_screen.h"
#include "engine/host.h"
#include "engine/log.h"
#include "foundation/catalogues.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "gamedata/global_data_holder.h"
#include "gamedata/team_service.h"
#include "look/widgets.h"
#include "platform/platform.h"

namespace quorvane {
namespace {

constexpr int kFirstVolume = 80;
constexpr std::array kAgeRefusals{1030, 1050, 1100};

// Only y is scaled, from a layout drawn for a screen height of 800. At a height of 1600, {0, -150}
// becomes {0, -300}, while x stays as written.
Vec2 OnScreen(Vec2 reference) { return reference * Vec2{1, ScreenHeight() / 800}; }

// The emblem's offset of 92 is taken off after scaling, so it keeps its size on a taller screen: y
// is 215 - 92 = 123 at a height of 800, and 430 - 92 = 338 at 1600.
void AddTitle(Node& panel) {
    constexpr std::array<std::pair<const char*, Vec2>, 5> kGlyphs{
        {{"阔", {-180, 200}}, {"梵", {-95, 235}}, {"恩", {0, 250}}, {"战", {95, 235}}, {"记", {180, 200}}}};
    auto& emblem = panel.Add<Image>(
        "ImgEmblem", {.position = OnScreen({0, 215}) - Vec2{0, 92}, .size = {300, 150}}, Art::kTitleEmblem);
    emblem.Add<Label>("TxtName", {.position = {0, -9}, .size = {210, 44}}, Style::kTitle.Sized(34),
                      "Quorvane");
    int number = 0;
    // The labels are numbered from 1, TxtTitleGlyph1 to TxtTitleGlyph5, in the order of the table.
    // The medallions all share one name.
    for (const auto& [glyph, position] : kGlyphs) {
        panel.Add<Image>("ImgMedallion", {.position = OnScreen(position), .size = {88, 92}}, Art::kMedallion)
            .Add<Label>(fmt::format("TxtTitleGlyph{}", ++number), {.position = {0, 3}, .size = {70, 70}},
                        Style::kTitle.Sized(52).Colored(Rgb(0xFFE9A0)), glyph);
    }
}

void AddHeroes(Node& panel) {
    constexpr std::array<std::pair<SpriteList, Vec2>, 5> kHeroes{{{SkinsManager::SkinsSongxian, {-178, -318}},
                                                                  {SkinsManager::SkinsRuoxi, {178, -318}},
                                                                  {SkinsManager::SkinsTieji, {-92, -338}},
                                                                  {SkinsManager::SkinsChengxing, {92, -338}},
                                                                  {SkinsManager::SkinsXuanting, {0, -352}}}};
    // Each hero stands still on the first frame of its list, so no list here may be empty.
    for (const auto& [frames, feet] : kHeroes) {
        panel.Add<Image>("ImgHero", {.position = OnScreen(feet)}, frames[0], ImageFit::Natural).scale = {
            1.25f, 1.25f};
    }
}

class GameStartPanelController final : public Component {
public:
    // The click and the compliance event are the two entries to the flow. The compliance result
    // comes as an event and not as a return value, so StoreLogin ends before the game starts and
    // the callback launches the second half.
    GameStartPanelController(Node& node, Node& btnStoreLogin) : Component(node) {
        btnStoreLogin.onClick = [this] { Launch(StoreLogin()); };
        EventCenter::AddListener(EventDefine::ComplianceCallback, this,
                                 &GameStartPanelController::StoreComplianceCallback);
    }

private:
    // Idle accepts a click. Logging lasts from the click until the compliance result or a failure.
    // Started begins with StartGame and falls back to Idle only if the account can't be loaded or
    // made.
    enum class State { Idle, Logging, Started };

    static Store& TheStore() { return *Platform::GetInstance().store; }

    // Prefers the account that is already signed in and opens the sign-in only without one.
    // Failures leave as exceptions, which StoreLogin turns into a tip.
    static Task<std::string> GetUnionId() {
        std::optional<StoreAccount> account = co_await TheStore().GetCurrentAccount();
        // Remembered before `account` is overwritten, so that only a new sign-in is logged below.
        const bool signedIn = account.has_value();
        if (!signedIn) {
            const std::vector<std::string> scopes{"basic_info"};
            account = co_await TheStore().SignIn(scopes);
        }
        // An account without an ID is signed out before the throw, so that the next click doesn't
        // start from it again.
        if (account->unionId.empty()) {
            TheStore().SignOut();
            throw std::runtime_error("没有获取到用户 ID");
        }
        if (!signedIn) Log("登录成功，当前用户 ID：" + account->unionId);
        co_return account->unionId;
    }

    Task<> StoreLogin() {
        // A click while a login is running or the game has started ends here. The state changes
        // before the first co_await, so a second click during the wait is refused too.
        if (state_ != State::Idle) co_return;
        state_ = State::Logging;
        try {
            const std::string unionId = co_await GetUnionId();
            // The user ID must be in place before the compliance check starts, because its
            // callback may go straight on to loading the game. For a union ID of "abc" the game
            // keeps "TAPabc", while the check gets the bare "abc".
            GlobalDataHolder::GetInstance().UserId = "TAP" + unionId;
            TheStore().StartCompliance(unionId);
        } catch (const SignInCancelled&) {
            Fail("用户取消登录");
        } catch (const std::exception& error) {
            Fail(fmt::format("登录失败，出现异常：{}", error.what()));
        }
    }

    // Returns to Idle, which lets the button work again, and gives the same text to the player and
    // the log.
    void Fail(const std::string& reason) {
        state_ = State::Idle;
        ShowTip(reason);
        Log(reason);
    }

    // A pass starts the game unless it has already started, so a repeated pass doesn't load the
    // account twice. Any other code shows a tip and signs out, whatever the state.
    void StoreComplianceCallback(int code) {
        if (code == kCompliancePassed) {
            if (state_ != State::Started) Launch(StartGame());
            return;
        }
        // Only a pending login goes back to Idle. A refusal that arrives after the start leaves
        // the state at Started.
        if (state_ == State::Logging) state_ = State::Idle;
        ShowTip(std::ranges::count(kAgeRefusals, code) > 0 ? "触发防沉迷，当前用户无法使用"
                                                           : "防沉迷认证失败");
        TheStore().SignOut();
    }

    // Fills in a new account. One reading of the server's clock serves both the box time and the
    // mall, so the two agree. An exception from the wait reaches the handler in StartGame.
    static Task<> CreateAccount() {
        GameDataHolder& account = GameDataHolder::GetInstance();
        account.AddMissingFigures();
        const std::int64_t now = co_await TeamService::GetServerTimeMills();
        account.preOpenBoxTime = now;
        account.soundEffectVolume = account.musicVolume = kFirstVolume;
        TeamService::RefreshMall(now);
    }

    Task<> StartGame() {
        // Set before anything is awaited, so that another pass during loading is turned away by
        // the callback.
        state_ = State::Started;
        try {
            // A false result means that there is no account to load, and one is made. An exception
            // from either step leaves the panel visible and the state Idle, so the player can try
            // again.
            if (!TeamService::LoadGame()) co_await CreateAccount();
        } catch (const std::exception& error) {
            LogException(error);
            ShowTip("存档无法读取，暂时不能进入游戏");
            state_ = State::Idle;
            co_return;
        }
        GameDataHolder& account = GameDataHolder::GetInstance();
        // Runs for loaded accounts too, and the result decides whether the account is saved again.
        const bool needSave = account.AddMissingFigures();
        account.LoadTeamProperty();
        if (needSave) TeamService::SaveGame();
        // Sent only after the team's properties are loaded, since listeners may read them as soon
        // as the game panel opens.
        EventCenter::Broadcast(EventDefine::OpenGamePanel);
        GetNode().Hide();
    }

    State state_ = State::Idle;
};

}  // namespace

void AddTitlePanel(Node& parent) {
    Node& panel = parent.Add("GameStartPanel", Fill());
    AddTitle(panel);
    AddHeroes(panel);
    // The button is made as an argument, so it exists before the controller's constructor ties its
    // click. Its size is scaled like its position: 300 by 120 at a screen height of 1600.
    panel.Attach<GameStartPanelController>(
        panel.Add<Button>("BtnStoreLogin", {.position = OnScreen({0, -150}), .size = OnScreen({300, 60})},
                          "登录游戏", Tone::Primary));
}

}  // namespace quorvane
