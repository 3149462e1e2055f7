/// The popup that acts on the whole party's runes at once.
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "gamedata/journey_data_holder.h"
#include "journey/team/rune_distribution.h"
#include "journey/team/team_panels.h"
#include "journey/team/team_views.h"

namespace quorvane {
namespace {

// Each button asks for confirmation, then changes the journey through RuneDistribution and
// announces it, so this panel redraws nothing itself.
class TeamRuneManagePanelController final : public Component {
public:
    explicit TeamRuneManagePanelController(Node& node) : Component(node), view_(node) {
        view_.btnClose.onClick = [&node] { node.Hide(); };
        view_.btnUnEquip.onClick = [this] { Confirm("确认卸下所有符文？", [this] { UnEquipAllRunes(); }); };
        // The toggle is read after the confirmation, when AutoEquipRunes runs.
        view_.btnAutoEquip.onClick = [this] { Confirm("自动调配符文？", [this] { AutoEquipRunes(); }); };
        EventCenter::AddListener(EventDefine::OpenTeamRuneManagePanel, this,
                                 &TeamRuneManagePanelController::PanelOpened);
        node.Hide();
    }

private:
    void PanelOpened() {
        GetNode().Show();
        // Every opening starts with worn runes kept, so stripping the party first takes a
        // deliberate switch.
        view_.togAutoEquip.SetOn(true);
    }

    void UnEquipAllRunes() {
        // The namespace must be spelled out: the bare name would find this method, which takes no
        // argument.
        RuneDistribution::UnEquipAllRunes(journey_);
        AnnounceChange();
    }

    void AutoEquipRunes() {
        // With the toggle on, only free slots are filled; with it off, all runes come off and are
        // dealt anew.
        RuneDistribution::AutoEquipRunes(journey_, view_.togAutoEquip.IsOn());
        AnnounceChange();
    }

    /// An open shop closes its lists of spare runes, and the team sheet redraws its cards.
    static void AnnounceChange() { EventCenter::Broadcast(EventDefine::RuneEquipPanelOpened); }

    JourneyDataHolder& journey_ = JourneyDataHolder::GetInstance();
    TeamRuneManageView view_;
};

}  // namespace

void AddTeamRuneManagePanel(Node& parent) {
    parent.Add("TeamRuneManagePanel", Fill()).Attach<TeamRuneManagePanelController>();
}

}  // namespace quorvane
