/// The loot box: what the journey has gathered so far. It changes nothing unless the journey is ended in it.
#include <fmt/format.h>

#include "foundation/catalogues.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/records/storage.h"
#include "journey/settlement/loot_view.h"
#include "journey/settlement/settlement_panels.h"

namespace quorvane {
namespace {

struct JourneyBoxView : LootView {
    explicit JourneyBoxView(Panel& panel)
        : LootView(panel, VarsManager::box1),
          btnHelp(panel.Add<Button>("BtnHelp", {Anchor::kTopLeft, {-4, 12}, {42, 44}}, Glyph::kInfo)),
          btnClose(panel.AddCloseButton()) {
        btnEndJourney.SetTone(Tone::Danger);
        btnEndJourney.SetCaption("结束冒险");
    }

    Button& btnHelp;
    Button& btnClose;
};

class JourneyBoxPanelController final : public Component {
public:
    JourneyBoxPanelController(Node& node, Panel& panel) : Component(node), view_(panel) {
        view_.btnClose.onClick = [&node] { node.Hide(); };
        view_.btnHelp.onClick = [] { Inform("宝箱中的战利品将在本次冒险结束后结算"); };
        view_.btnTimesHelp.onClick = [this] {
            // The bonus is told here without the basic 1 that OpenPanel adds: for a bonus of 0.5
            // this message says 0.5 and the panel 1.5.
            Inform(
                fmt::format("击杀{}个Boss，倍数+{}", journey_.killedBoss, journey_.GetCurrentRewardTimes()));
        };
        // Ending waits in the callback given to Confirm, so the press alone changes nothing in the
        // journey.
        view_.btnEndJourney.onClick = [this] { Confirm("结束本次冒险并进行结算", [this] { EndJourney(); }); };
        EventCenter::AddListener(EventDefine::OpenJourneyBoxPanel, this,
                                 &JourneyBoxPanelController::OpenPanel);
    }

private:
    void OpenPanel() {
        GetNode().Show();
        view_.txtTimes.text = fmt::format("当前倍数：{}", journey_.GetCurrentRewardTimes() + 1);
        // Amounts are shown as gathered, not multiplied, and each opening starts at the first page
        // of pieces.
        view_.Show([](int amount) { return fmt::format("x {}", amount); }, 0);
    }

    void EndJourney() const {
        GetNode().Hide();
        // A journey whose result is already due is left as it stands, so that its success flag is
        // not overwritten here.
        if (journey_.showJourneyResult) return;
        journey_.showJourneyResult = true;
        journey_.journeySuccess = false;
        // Saved before the result is opened, so that the record already holds both flags when the
        // listeners run.
        Storage::SaveJourneyAsJsonToFile();
        EventCenter::Broadcast(EventDefine::OpenJourneyResultPanel);
    }

    JourneyDataHolder& journey_ = JourneyDataHolder::GetInstance();
    JourneyBoxView view_;
};

}  // namespace

// Returns the popup's node because AddJourneyScreen hands it on to the map's controller.
Node& AddJourneyBoxPanel(Node& parent) {
    Popup& popup = LootView::AddPopup(parent, "JourneyBoxPanel", "战利品");
    popup.Attach<JourneyBoxPanelController>(popup.panel);
    return popup;
}

}  // namespace quorvane
