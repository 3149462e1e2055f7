/// Buys a level for a hero or for the account, and lists what each level brings.
#include <fmt/format.h>

#include "camp/camp_screen.h"
#include "camp/level_price.h"
#include "engine/host.h"
#include "foundation/catalogues.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "gamedata/figure_service.h"
#include "gamedata/team_service.h"
#include "sheets/paged_list.h"

namespace quorvane {
namespace {

constexpr int kRowsPerPage = 7;
constexpr float kStripHeight = 68;

class RewardRow final : public RowPlate {
public:
    explicit RewardRow(NodeInit init)
        : RowPlate(std::move(init)),
          txtLevel_(
              Add<Label>("TxtLevel", {Anchor::kLeft, {12, 0}, {54, 0}, {0, 1}}, Style::kOnInset.Left())),
          txtDesc_(
              Add<Label>("TxtDesc", {Anchor::kLeft, {70, 0}, {-78, -4}, {1, 1}}, Style::kOnInset.Left())) {}

    /// A reward of level 0 is an empty row.
    void FillLevelUpEntity(const LevelUpEntity& entity, int curLevel) {
        const bool filled = entity.level > 0;
        SetFilled(filled);
        txtLevel_.text = filled ? fmt::format("Lv.{}", entity.level) : "";
        txtDesc_.text = entity.desc;
        txtLevel_.style.color = txtDesc_.style.color = Palette::Earned(entity.level <= curLevel);
    }

private:
    Label& txtLevel_;
    Label& txtDesc_;
};

using RewardPages = PagedList<RewardRow, LevelUpEntity>;

struct LevelUpView {
    explicit LevelUpView(Panel& panel)
        : title(panel.title),
          rewards(panel.Add<RewardPages>(
              "AreaLevelUpEntitys",
              {Anchor::kTop, {0, -Panel::kTopMargin}, {-44, -kStripHeight - 56}, {1, 1}},
              PageLayout{.rowName = "LevelUpEntity", .arrowName = "Btn", .rowCount = kRowsPerPage})),
          price(
              panel.Add<PriceStrip>("AreaLevelUp", {Anchor::kBottom, {0, 20}, {-44, kStripHeight}, {1, 0}})),
          btnClose(panel.AddCloseButton()) {}

    Label& title;
    RewardPages& rewards;
    PriceStrip& price;
    Button& btnClose;
};

// One panel serves both buyers: a null figure_ stands for the account, and Level, Rewards, LevelUp
// and ClosePanel each branch on it.
class LevelUpPanelController final : public Component {
public:
    LevelUpPanelController(Node& node, Panel& panel) : Component(node), view_(panel) {
        view_.btnClose.onClick = [this] { ClosePanel(); };
        view_.price.btnLevelUp.onClick = [this] { LevelUp(); };
        // The callbacks read figure_ when they are called, so they need not be replaced when
        // another hero is opened.
        view_.rewards.items = [this] { return Rewards(); };
        view_.rewards.fill = [this](RewardRow& row, const LevelUpEntity& entity) {
            row.FillLevelUpEntity(entity, Level());
        };
        EventCenter::AddListener(EventDefine::OpenLevelUpPanel, this, &LevelUpPanelController::OpenPanel);
    }

private:
    [[nodiscard]] int Level() const {
        return figure_ ? figure_->level : GameDataHolder::GetInstance().teamLevel;
    }

    // Returns a copy in both cases, because the hero holds a vector while the account's rewards
    // come as a span.
    [[nodiscard]] std::vector<LevelUpEntity> Rewards() const {
        if (figure_) return figure_->levelUpEntities;
        const std::span<const LevelUpEntity> rewards = TeamService::GetTeamLevelUpEntities();
        return {rewards.begin(), rewards.end()};
    }

    // The hero is taken by value because LevelUp passes figure_ itself. It is stored before the
    // title and the list are filled, since these read it through Level and Rewards and would
    // otherwise show whoever was opened before.
    void OpenPanel(std::shared_ptr<Figure> figure) {
        GetNode().Show();
        figure_ = std::move(figure);
        view_.title.text = figure_ ? NameAndLevel(*figure_) : fmt::format("团队等级：{}", Level());
        // Opens at the page of the current level, counting one reward a level from level 1: level
        // 7 gives 6 / 7 = page 0, level 8 gives 7 / 7 = page 1.
        view_.rewards.ShowPage((Level() - 1) / kRowsPerPage);
        view_.price.Set(figure_.get());
    }

    // On failure the service's message is shown and the panel stays as it was. On success the
    // panel is opened again for the same owner, which rereads level, page and price.
    void LevelUp() {
        std::string error;
        if (!(figure_ ? FigureService::FigureLevelUp(*figure_, error) : TeamService::LevelUp(error)))
            return ShowTip(error);
        PlaySound(SoundManager::upgrade);
        OpenPanel(figure_);
    }

    void ClosePanel() const {
        // A hero's detail sheet is asked for again with the same hero; for the account just the
        // closing is reported. figure_ is not cleared, as the next OpenPanel replaces it.
        if (figure_) {
            EventCenter::Broadcast(EventDefine::OpenFigureDetail, figure_, true);
        } else {
            EventCenter::Broadcast(EventDefine::CloseLevelUpPanel);
        }
        GetNode().Hide();
    }

    LevelUpView view_;
    std::shared_ptr<Figure> figure_;  ///< None for the account.
};

}  // namespace

void AddLevelUpPanel(Node& parent) {
    // The title is left empty because OpenPanel writes it.
    auto& popup = parent.Add<Popup>("LevelUpPanel", Fill(), Vec2{360, ScreenHeight() / 2 + 50}, "");
    popup.Attach<LevelUpPanelController>(popup.panel);
}

}  // namespace quorvane
