/// The team sheet: the party at a glance, and the firing of a hero.
#include <fmt/format.h>

#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "gamedata/journey_data_holder.h"
#include "journey/team/team_panels.h"
#include "journey/team/team_views.h"

namespace quorvane {
namespace {

// Draws the party from the journey's data and leaves the rest to events: the hero sheet and the
// rune popup open through broadcasts, and their changes come back as broadcasts that redraw the
// cards.
class TeamDetailPanelController final : public Component {
public:
    explicit TeamDetailPanelController(Node& node);

private:
    void PanelOpened();
    // Unlike PanelOpened, this does not ask for the first page.
    void RefreshAreaTeammates() { view_.areaTeammates.Redraw(); }
    void FillRoleAbstract(RoleAbstract& card, const std::shared_ptr<Role>& role);
    void FireRole(const std::shared_ptr<Role>& role);

    JourneyDataHolder& journey_ = JourneyDataHolder::GetInstance();
    TeamDetailView view_;
};

TeamDetailPanelController::TeamDetailPanelController(Node& node) : Component(node), view_(node) {
    view_.btnClose.onClick = [&node] {
        // The journey's red dot is asked to refresh on the way out, since skill points or heroes
        // may have changed meanwhile.
        EventCenter::Broadcast(EventDefine::RefreshJourneyRedDot);
        node.Hide();
    };
    view_.btnRune.onClick = [] { EventCenter::Broadcast(EventDefine::OpenTeamRuneManagePanel); };
    view_.areaTeammates.items = [this] { return journey_.roleList; };
    view_.areaTeammates.fill = std::bind_front(&TeamDetailPanelController::FillRoleAbstract, this);
    EventCenter::AddListener(EventDefine::OpenTeamDetailPanel, this, &TeamDetailPanelController::PanelOpened);
    // Either event can follow a change of runes, which alters the figures on the cards.
    for (const auto& change : {EventDefine::CloseRoleDetailPanel, EventDefine::RuneEquipPanelOpened}) {
        EventCenter::AddListener(change, this, &TeamDetailPanelController::RefreshAreaTeammates);
    }
    node.Hide();
}

void TeamDetailPanelController::PanelOpened() {
    GetNode().Show();
    const int nextExp = journey_.GetNextExp();
    view_.txtLevel.text = fmt::format("团队等级 lv.{} (exp:{}/{})", journey_.level, journey_.exp, nextExp);
    // Both sides are cast first, as whole numbers would give 0 until the level is full; 30 of 120
    // gives 0.25.
    view_.barExp.SetRatio(static_cast<float>(journey_.exp) / static_cast<float>(nextExp));
    view_.txtGold.text = std::to_string(journey_.gold);
    view_.areaTeammates.ShowPage(0);
}

void TeamDetailPanelController::FillRoleAbstract(RoleAbstract& card, const std::shared_ptr<Role>& role) {
    // A card without a hero is hidden, and its old handlers are left alone.
    card.SetActive(role != nullptr);
    if (!role) return;
    // The captain is recognised by identity, as the same shared object, not by name.
    card.Set(*role, role == journey_.captain);
    // The closure holds its own share of the hero. True marks him as hired, which makes his sheet
    // editable.
    card.btnDetail.onClick = [role] { EventCenter::Broadcast(EventDefine::OpenRoleDetailPanel, role, true); };
    card.portrait.onClick = card.btnDetail.onClick;
    card.btnDelete.onClick = [this, role] { FireRole(role); };
}

void TeamDetailPanelController::FireRole(const std::shared_ptr<Role>& role) {
    // Both refusals come before the question, so the player is not asked to confirm what cannot be
    // done.
    if (role == journey_.captain) return ShowTip("队长不能解雇");
    if (journey_.training) return ShowTip("训练完毕才可以解雇");
    // The closure keeps the hero alive until the player answers.
    Confirm(fmt::format("确定解雇{}?", role->name), [this, role] {
        journey_.RemoveRole(role);
        RefreshAreaTeammates();
    });
}

}  // namespace

void AddTeamDetailPanel(Node& parent) {
    parent.Add("TeamDetailPanel", Fill()).Attach<TeamDetailPanelController>();
}

}  // namespace quorvane
