/// Pays an opened daily box, and once more after an advert.
#include <fmt/format.h>

#include "camp/camp_screen.h"
#include "engine/host.h"
#include "foundation/catalogues.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "foundation/tweens.h"
#include "gamedata/team_service.h"
#include "look/widgets.h"
#include "platform/advert_util.h"

namespace quorvane {
namespace {

// Both rows use the same two places, so the pictures and the counts of diamonds and pieces line
// up.
constexpr Place kPicturePlace{Anchor::kLeft, {16, 0}, {60, 60}};
constexpr Place kCountPlace{Anchor::kRight, {-10, 0}, {150, 40}};
// Also the source of the plain colour that ShowCount restores when a new box is opened.
constexpr TextStyle kCountStyle = Style::kOnInset.Sized(26).OneLine();

// Builds the widgets and keeps references to them. Members are initialised in the order of their
// declaration, so the two areas must stay declared before the labels and the portrait that are
// added to them.
struct TreasureView {
    explicit TreasureView(Panel& panel)
        : areaDiamond(panel.Add<Image>("AreaDiamond", {.position = {0, 80}, .size = {250, 78}}, Art::kInset)),
          areaPiece(panel.Add<Image>("AreaPiece", {.position = {0, -6}, .size = {250, 78}}, Art::kInset)),
          txtDiamondCount(areaDiamond.Add<Label>("TxtDiamondCount", kCountPlace, kCountStyle)),
          txtPieceCount(areaPiece.Add<Label>("TxtPieceCount", kCountPlace, kCountStyle)),
          imgPortrait(areaPiece.Add<Portrait>("ImgPortrait", kPicturePlace)),
          playAd(panel.Add<Button>("PlayAd", {Anchor::kBottom, {0, 34}, {220, 56}}, "看广告领双倍",
                                   Tone::Primary, Glyph::kAdvert)),
          btnClose(panel.AddCloseButton()) {
        areaDiamond.Add<Image>("ImgDiamond", kPicturePlace, VarsManager::Diamond);
        imgPortrait.Add<Image>("ImgPiece", {Anchor::kBottomRight, {10, -6}, {28, 28}}, Art::kPiece);
    }

    Image& areaDiamond;
    Image& areaPiece;
    Label& txtDiamondCount;
    Label& txtPieceCount;
    Portrait& imgPortrait;
    Button& playAd;
    Button& btnClose;
};

class TreasurePanelController final : public Component {
public:
    // Closing only hides the node. The controller and its listener remain, and the next
    // OpenTreasurePanel event fills the same widgets again.
    TreasurePanelController(Node& node, Panel& panel) : Component(node), view_(panel) {
        view_.btnClose.onClick = [&node] { node.Hide(); };
        view_.playAd.onClick = [this] { PlayAdvertisement(); };
        EventCenter::AddListener(EventDefine::OpenTreasurePanel, this, &TreasurePanelController::OpenPanel);
    }

private:
    // Raising `opening_` makes adverts of earlier boxes stale, and `adGot_` must be cleared before
    // ShowCounts reads it. The reward is kept because the advert pays the same one again.
    void OpenPanel(std::int64_t currentTimeMill) {
        GetNode().Show();
        ++opening_;
        adGot_ = false;
        reward_ = TeamService::OpenDailyBox(currentTimeMill);
        view_.imgPortrait.Set(reward_.portrait,
                              GameDataHolder::GetInstance().RequireFigure(reward_.figureName).profession);
        ShowCounts();
    }

    void ShowCounts() const {
        ShowCount(view_.txtDiamondCount, reward_.diamondCount);
        ShowCount(view_.txtPieceCount, reward_.figurePieces);
    }

    // Shows the doubling as text and leaves the number alone: a count of 50 reads "x 50", and "x
    // 50 x 2" after the advert.
    void ShowCount(Label& label, int count) const {
        // Takes the label out of the animation player first, so that a fade still running from an
        // earlier box can't change the alpha set below.
        AnimationPlayerController::RemoveGameObject(label);
        label.text = fmt::format("x {}{}", count, adGot_ ? " x 2" : "");
        label.style.color = adGot_ ? Palette::Earned(true) : kCountStyle.color;
        label.alpha = adGot_ ? 0 : 1;
        if (adGot_) AnimationPlayerController::DoFadeTxt(label, 1, 1);
    }

    void PlayAdvertisement() {
        if (adGot_) return ShowTip("双倍已经获取");
        // The callback carries the number of the box it was started for. If it was started for box
        // 3 and box 4 is open when it arrives, 3 != 4 and nothing is paid. A false result means
        // that no advert was started.
        if (!AdvertUtil::PlayAdvertisement([this, opening = opening_] { AdvertisementPlayed(opening); })) {
            ShowTip("广告加载中，请稍后重试");
        }
    }

    // PlayAdvertisement tests only `adGot_`, so two adverts may be under way for one box. The
    // first to finish sets the flag, and the second ends here without paying again.
    void AdvertisementPlayed(int opening) {
        if (adGot_ || opening != opening_) return;
        adGot_ = true;
        // The flag is already set here, so ShowCounts draws the doubled form with its colour and
        // fade.
        TeamService::GetAnotherDailyBox(reward_);
        ShowCounts();
        PlaySound(SoundManager::openTreasure);
    }

    TreasureView view_;
    DailyBoxReward reward_;
    int opening_ = 0;  ///< Tells this box's advert from a late one of an earlier box.
    bool adGot_ = false;
};

}  // namespace

void AddTreasurePanel(Node& parent) {
    // The controller sits on the popup, so hiding its node hides the whole window, while the
    // widgets go into the inner panel. The panel's height follows the screen: 330 at 800, and 660
    // at 1600.
    auto& popup =
        parent.Add<Popup>("TreasurePanel", Fill(), Vec2{310, ScreenHeight() / 800 * 330}, "获得奖励");
    popup.Attach<TreasurePanelController>(popup.panel);
}

}  // namespace quorvane
