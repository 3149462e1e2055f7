/// The daily box: how many are ready, the wait for the next, and the opening of one.
#include <fmt/format.h>

#include "camp/camp_screen.h"
#include "engine/host.h"
#include "foundation/catalogues.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "foundation/numbers.h"
#include "gamedata/team_service.h"
#include "look/widgets.h"

namespace quorvane {
namespace {

// Seconds the unlocking stage lasts before Update moves on to the opening.
constexpr float kLockSoundPlayTime = 1.0f;
// Seconds the opening stage lasts. OpeningPicture divides the same span among its four pictures,
// so a change here also changes their pace.
constexpr float kOpenBoxSoundPlayTime = 0.6f;

// Adds the panel's widgets and keeps references to them. Members are initialised in the order of
// their declaration, so `countdown` has to stay above `txtNextBox`, which is placed inside it.
struct BoxView {
    explicit BoxView(Panel& panel)
        : txtBoxLevel(panel.title),
          imgBox(panel.Add<Image>("ImgBox", {.position = {-36, 42}, .size = {124, 124}}, VarsManager::box1)),
          txtBoxCount(panel.Add<Label>("TxtBoxCount", {.position = {70, 32}, .size = {80, 40}},
                                       Style::kTitle.Sized(30))),
          countdown(panel.Add<Image>("AreaNextBox", {.position = {0, -48}, .size = {230, 36}}, Art::kInset)),
          txtNextBox(countdown.Add<Label>("TxtNextBox", {Anchor::kRight, {-10, 0}, {104, 30}},
                                          Style::kOnInset.Sized(19).OneLine())),
          btnOpenBox(panel.Add<Button>("BtnOpenBox", {Anchor::kBottom, {0, 26}, {160, 56}}, "开启",
                                       Tone::Primary, Glyph::kChest)),
          btnClose(panel.AddCloseButton()) {
        panel.Add<Label>("TxtBoxDesc", {Anchor::kTop, {0, -36}, {250, 22}}, Style::kOnParchment.Sized(14),
                         "通关更高难度可提升宝箱等级");
        countdown.Add<Label>("TxtNextBoxDesc", {Anchor::kLeft, {14, 0}, {100, 30}}, Style::kCaption.Left(),
                             "下一个宝箱");
    }

    Label& txtBoxLevel;
    Image& imgBox;
    Label& txtBoxCount;
    Image& countdown;
    Label& txtNextBox;
    Button& btnOpenBox;
    Button& btnClose;
};

// Runs an opening as a small state machine: a click takes Shut to Unlocking, and Update goes on to
// Opening and back to Shut as `timeLeft_` runs out. The number of boxes is not stored but worked
// out from the server's time and `preOpenBoxTime`.
class BoxPanelController final : public Component {
public:
    BoxPanelController(Node& node, Panel& panel) : Component(node), view_(panel) {
        view_.btnClose.onClick = [this] { CloseBoxPanel(); };
        view_.btnOpenBox.onClick = [this] { ClickOpenTreasurePanel(); };
        EventCenter::AddListener(EventDefine::OpenBoxPanel, *this, [this] { Launch(OpenPanel()); });
    }

    void Update(float deltaTime) override {
        // 0 means that no server time is known, so it must stay 0. Adding frame time to it would
        // make a tiny timestamp that passes the tests for 0.
        if (currentTimeMill_ != 0) currentTimeMill_ += Truncate(deltaTime * 1000);
        RefreshBoxPanel();
        // The count and the wait above are refreshed in this phase too; the timer below belongs to
        // an opening under way.
        if (phase_ == Phase::Shut) return;
        timeLeft_ -= deltaTime;
        if (timeLeft_ > 0) {
            if (phase_ == Phase::Opening) view_.imgBox.sprite = OpeningPicture();
        } else if (phase_ == Phase::Unlocking) {
            Enter(Phase::Opening, kOpenBoxSoundPlayTime, VarsManager::box1, SoundManager::openBox);
        } else {
            // The phase returns to Shut before the treasure is announced, so the timer has stopped
            // and the buttons answer again by the time listeners run.
            Enter(Phase::Shut, 0, VarsManager::box1, SoundManager::openTreasure);
            EventCenter::Broadcast(EventDefine::OpenTreasurePanel, currentTimeMill_);
        }
    }

private:
    enum class Phase { Shut, Unlocking, Opening };

    Task<> OpenPanel() {
        GetNode().Show();
        view_.imgBox.sprite = VarsManager::box1;
        phase_ = Phase::Shut;
        // The level shown counts from 1: with a best journey level of 0 the box is level 1.
        view_.txtBoxLevel.text =
            fmt::format("宝箱等级：{}", GameDataHolder::GetInstance().maxJourneyLevel + 1);
        // The frames go on during the wait, using the time left from the last opening of the
        // panel, or 0 on the first.
        currentTimeMill_ = co_await TeamService::GetServerTimeMills();
        RefreshBoxPanel();
        if (currentTimeMill_ == 0) Inform("网络异常，请稍后重试", [this] { GetNode().Hide(); });
    }

    // Derives both texts from the time elapsed since `preOpenBoxTime`. With a period of 100, a
    // maximum of 3 and 250 elapsed, 2 boxes are ready and the wait is 3 * 100 - 250 = 50. At 350
    // the count is at its maximum and the wait stays 0.
    void RefreshBoxPanel() const {
        const GameDataHolder& account = GameDataHolder::GetInstance();
        std::int64_t boxes = 0;
        std::int64_t wait = 0;
        if (currentTimeMill_ != 0) {
            const std::int64_t period = TeamService::GetBoxPeriodMills();
            const std::int64_t elapsed = currentTimeMill_ - account.preOpenBoxTime;
            // The lower bound covers a server time that lies before `preOpenBoxTime`.
            boxes = std::clamp<std::int64_t>(elapsed / period, 0, account.maxBoxTimes);
            if (boxes < account.maxBoxTimes) wait = (elapsed / period + 1) * period - elapsed;
        }
        view_.txtBoxCount.text = fmt::format("x {}", boxes);
        view_.txtNextBox.text = TeamService::FormatCountdown(wait);
    }

    void ClickOpenTreasurePanel() {
        if (phase_ != Phase::Shut) return;
        if (currentTimeMill_ == 0) return ShowTip("网络异常，请确保网络连通");
        // One full period must have passed, which is the same moment at which the count above
        // reaches 1.
        if (currentTimeMill_ <
            GameDataHolder::GetInstance().preOpenBoxTime + TeamService::GetBoxPeriodMills()) {
            return ShowTip("目前没有可以开启的宝箱");
        }
        Enter(Phase::Unlocking, kLockSoundPlayTime, VarsManager::box5, SoundManager::openLock);
    }

    // The one place where a phase begins, so that timer, picture and sound change together.
    void Enter(Phase phase, float seconds, Sprite picture, AudioClip sound) {
        phase_ = phase;
        timeLeft_ = seconds;
        view_.imgBox.sprite = picture;
        PlaySound(sound);
    }

    // Picks the picture by the time left, in quarters of 0.15 s: 0.5 left shows box1, 0.4 box2,
    // 0.2 box3 and 0.1 box4.
    [[nodiscard]] Sprite OpeningPicture() const {
        constexpr float kQuarter = kOpenBoxSoundPlayTime / 4;
        if (timeLeft_ < kQuarter) return VarsManager::box4;
        if (timeLeft_ < 2 * kQuarter) return VarsManager::box3;
        return timeLeft_ < 3 * kQuarter ? VarsManager::box2 : VarsManager::box1;
    }

    void CloseBoxPanel() const {
        // An opening under way cannot be closed from here, so its sequence is not cut off before
        // the treasure is announced.
        if (phase_ != Phase::Shut) return;
        EventCenter::Broadcast(EventDefine::CloseBoxPanel);
        GetNode().Hide();
    }

    BoxView view_;
    std::int64_t currentTimeMill_ = 0;  ///< The server's time, carried on by the frames; 0 for none.
    Phase phase_ = Phase::Shut;
    float timeLeft_ = 0;
};

}  // namespace

void AddBoxPanel(Node& parent) {
    // The height follows the screen: 330 on a screen 800 high, 495 on one of 1200.
    auto& popup = parent.Add<Popup>("BoxPanel", Fill(), Vec2{310, ScreenHeight() / 800 * 330}, "");
    popup.Attach<BoxPanelController>(popup.panel);
}

}  // namespace quorvane
