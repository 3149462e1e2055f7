/// The trainer, who gives one hero of the party a skill point.
#include <fmt/format.h>

#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "gamedata/journey_data_holder.h"
#include "journey/stops/stop_panels.h"
#include "journey/stops/stop_view.h"

namespace quorvane {
namespace {

constexpr Grid kSlots{.columns = 2, .rows = 5, .gap = {6, 4}};

/// A hero's face, name and profession, or an empty hollow.
class RoleSlot final : public Image {
public:
    // The parts are placed by the slot's height: at 50, the portrait has a side of 42 and the name
    // starts at 58.
    explicit RoleSlot(NodeInit init)
        : Image(std::move(init)),
          imgPortrait_(Add<Portrait>("ImgPortrait", {Anchor::kLeft, {6, 0}, Vec2{1, 1} * (Size().y - 8)})),
          txtName_(Add<Label>("TxtName", {Anchor::kLeft, {Size().y + 8, 0}, {48, 26}},
                              Style::kOnInset.Sized(18).Left().OneLine())),
          txtProfession_(Add<Label>("TxtProfession", {Anchor::kRight, {-12, 0}, {36, 22}},
                                    Style::kCaption.Sized(14).Right().OneLine())) {}

    // Null makes the slot empty. The parts are hidden as they are, and keep their old contents
    // unseen until the next hero.
    void Set(const Role* role) {
        sprite = role != nullptr ? Art::kInset : Art::kWell;
        for (const auto& part : Children()) part->SetActive(role != nullptr);
        if (role == nullptr) return;
        imgPortrait_.Set(role->rsp.portrait, role->profession);
        txtName_.text = role->name;
        txtProfession_.text = GetProfessionStr(role->profession);
    }

private:
    Portrait& imgPortrait_;
    Label& txtName_;
    Label& txtProfession_;
};

class TrainPanelController final : public Component {
public:
    TrainPanelController(Node& node, Node& areaRole)
        : Component(node), slots_(AddRows<RoleSlot>(areaRole, kSlots, "ImgRoleDetail", 1)) {
        EventCenter::AddListener(EventDefine::OpenTrainPanel, this, &TrainPanelController::OpenPanel);
    }

private:
    // Works on a copy of the party, because resize pads it with null pointers to the ten slots, or
    // cuts it there. With three heroes, slots 4 to 10 come out empty, and the journey's own list
    // keeps its length.
    void OpenPanel() {
        GetNode().Show();
        trained_ = false;
        RoleList roles = JourneyDataHolder::GetInstance().roleList;
        roles.resize(slots_.size());
        for (std::size_t i = 0; i < slots_.size(); ++i) FillImgRoleDetail(*slots_[i], roles[i]);
    }

    void FillImgRoleDetail(RoleSlot& slot, const std::shared_ptr<Role>& role) {
        slot.Set(role.get());
        // Cleared first, or a slot that is now empty would still offer the hero it showed before.
        slot.onClick = nullptr;
        if (role) slot.onClick = [this, role] { TrainRoleSelected(role); };
    }

    // The panel stays open behind the message that follows the training, and the flag makes a
    // click on a hero do nothing by then.
    void TrainRoleSelected(const std::shared_ptr<Role>& role) {
        if (!trained_) Confirm(fmt::format("确定训练{}?", role->name), [this, role] { DoSelected(*role); });
    }

    // Only adds the point; the skill-point panel spends it. Closing is left to the callback given
    // to the message.
    void DoSelected(Role& role) {
        trained_ = true;
        ++role.skillLeft;
        Inform(role.name + "获得一个技能点，在人物详情页可以分配选择技能", [this] { ClosePanel(); });
    }

    // Reached only from the callback in DoSelected, so the panel closes itself only after a hero
    // has been trained. Listeners are told last, with the training flag already down and the panel
    // hidden.
    void ClosePanel() const {
        JourneyDataHolder::GetInstance().training = false;
        GetNode().Hide();
        EventCenter::Broadcast(EventDefine::CloseTrainPanel);
    }

    std::vector<RoleSlot*> slots_;
    // Lowered at each opening, so that every visit can train one hero.
    bool trained_ = false;
};

}  // namespace

// The controller gets just the area to fill, yet the node it shows and hides is the whole panel.
void AddTrainPanel(Node& parent) {
    StopPanel& panel = StopPanel::AddTo(parent, "TrainPanel",
                                        {.title = "训练场",
                                         .scene = Art::kTrainerScene,
                                         .tip = "选择一位英雄接受训练，获得一个技能点",
                                         .areaName = "AreaRole"});
    panel.Attach<TrainPanelController>(panel.area);
}

}  // namespace quorvane
