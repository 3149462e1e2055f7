/// The skill-point panel: six offers, which stay with the hero until one of them is taken.
#include <fmt/format.h>

#include <iterator>

#include "engine/host.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "gamedata/records/storage.h"
#include "journey/stops/stop_panels.h"
#include "journey/stops/stop_view.h"
#include "journey/stops/training.h"

namespace quorvane {
namespace {

constexpr Vec2 kPanelSize{420, 540};
constexpr float kOffersTop = 98;

// Measures the panel's actual size, so the area follows the height that AddTrainChoosePanel scales
// to the screen.
Node& AddOfferArea(Panel& panel) {
    const Vec2 margins{2 * Panel::kMargin, kOffersTop + Panel::kMargin + 4};
    return panel.Add("AreaTrainItem", {Anchor::kTop, {0, -kOffersTop}, panel.Size() - margins});
}

struct TrainChooseView {
    explicit TrainChooseView(Panel& panel)
        : portrait(panel.Add<Portrait>("ImgPortrait", {Anchor::kTopLeft, {26, -38}, {52, 52}})),
          txtSkillLeft(panel.Add<Label>("TxtSkillLeft", {Anchor::kTopLeft, {90, -39}, {280, 26}},
                                        Style::kOnParchment.Sized(19).Left())),
          rows(AddRows<OfferRow>(AddOfferArea(panel), Stack(TrainItemEntity::kOffered), "ImgTrainItem", 1,
                                 OfferRow::Names{.icon = "ImgSprite", .button = "BtnTrain"}, "学习")),
          btnClose(panel.AddCloseButton()) {
        panel.Add<Label>("TxtTip", {Anchor::kTopLeft, {90, -67}, {300, 22}},
                         Style::kOnParchment.Sized(14).Left(), "每项消耗一个技能点，学习后选项会刷新");
        // OfferRow gives its text one fixed style, so a smaller size can be set only once the rows
        // exist.
        for (OfferRow* row : rows) row->text.style.size = 14;
    }

    Portrait& portrait;
    Label& txtSkillLeft;
    std::vector<OfferRow*> rows;
    Button& btnClose;
};

class TrainChoosePanelController final : public Component {
public:
    TrainChoosePanelController(Node& node, Panel& panel) : Component(node), view_(panel) {
        // Closing only hides the popup. The offers stay with the role, so the next opening shows
        // the same six.
        view_.btnClose.onClick = [&node] { node.Hide(); };
        EventCenter::AddListener(EventDefine::OpenTrainChoosePanel, this,
                                 &TrainChoosePanelController::OpenPanel);
    }

private:
    void OpenPanel(const std::shared_ptr<Role>& role) const {
        GetNode().Show();
        view_.portrait.Set(role->rsp.portrait, role->profession);
        view_.txtSkillLeft.text = fmt::format("剩余技能点：{}", role->skillLeft);
        // A shorter list, which only a record can hold, is drawn anew too.
        auto& offers = role->trainItemEntityList;
        // Six offers are kept, while a list of four is replaced by six new ones. The loop below
        // needs one for each row, since at() throws on a missing one.
        if (!offers || std::ssize(*offers) < TrainItemEntity::kOffered) {
            offers = Training::DrawOffers(*role);
            Storage::SaveJourneyAsJsonToFile();
        }
        for (std::size_t i = 0; i < view_.rows.size(); ++i) {
            // A reference into the role's list, which Training::Train resets; the handler below
            // therefore captures a copy of the offer.
            const TrainItemEntity& offer = offers->at(i);
            view_.rows[i]->Offer(Training::GetSprite(offer), Training::GetDesc(offer),
                                 [this, offer, role] { TrainButtonClick(offer, role); });
        }
    }

    // The dialog's handler has its own copies as well, since Train may refill the rows and so
    // replace the handler that led here.
    void TrainButtonClick(const TrainItemEntity& offer, const std::shared_ptr<Role>& role) const {
        Confirm("确定选择?", [this, offer, role] { Train(offer, role); });
    }

    // With two points, the first choice leaves one, and the reopened panel draws six new offers
    // because the old list is gone. The second leaves none and hides the panel.
    void Train(const TrainItemEntity& offer, const std::shared_ptr<Role>& role) const {
        Training::Train(*role, offer);
        // Saved once the point is spent and the offers are withdrawn, and before a reopened panel
        // draws again.
        Storage::SaveJourneyAsJsonToFile();
        EventCenter::Broadcast(EventDefine::RefreshRoleDetailPanel, role, true);
        if (role->skillLeft > 0) return OpenPanel(role);
        GetNode().Hide();
    }

    TrainChooseView view_;
};

}  // namespace

// The contents go into the popup's inner panel, but the controller sits on the popup, so Show and
// Hide act on the whole of it. On a screen 1000 high the panel is 540 * 1000 / 800 = 675 high.
void AddTrainChoosePanel(Node& parent) {
    auto& popup =
        parent.Add<Popup>("TrainChoosePanel", Fill(), kPanelSize * Vec2{1, ScreenHeight() / 800}, "技能学习");
    popup.Attach<TrainChoosePanelController>(popup.panel);
}

}  // namespace quorvane
