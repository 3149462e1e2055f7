/// The town at the end of a page, where the party has time for one facility.
#include <fmt/format.h>

#include "foundation/event_center.h"
#include "gamedata/journey_data_holder.h"
#include "journey/journey_view.h"
#include "journey/stops/stop_panels.h"
#include "journey/stops/stop_view.h"

namespace quorvane {
namespace {

struct Facility {
    MapGridType type;
    const char* rowName;
    const char* title;
    const char* service;
};

// The rows are listed in this order, and the stack is made for as many as there are entries, so a
// new facility needs only a line here.
constexpr std::array kFacilities{
    Facility{MapGridType::RuneShop, "ImgChoiceRuneShop", "符文商店", "买卖、合成、升级符文"},
    Facility{MapGridType::Rebirth, "ImgChoiceRebirth", "客栈", "恢复全队的生命和魔法"},
    Facility{MapGridType::Tavern, "ImgChoiceTavern", "酒馆", "花费金币雇佣一位英雄"},
    Facility{MapGridType::Trainer, "ImgChoiceTrainer", "训练场", "一位英雄获得一个技能点"},
};

class TownController final : public Component {
public:
    // Only the text object is renamed; the icon and the button keep the default names. Each
    // handler holds its facility's type by value, and runs long after the loop.
    TownController(Node& node, StopPanel& panel) : Component(node), txtTip_(panel.txtTip) {
        int index = 0;
        for (const Facility& facility : kFacilities) {
            const Place place = Stack(std::ssize(kFacilities)).CellPlace(panel.area.Size(), index++);
            panel.area.Add<OfferRow>(facility.rowName, place, OfferRow::Names{.text = "ImgDesc"}, "前往")
                .Offer(LookOf(facility.type).icon,
                       fmt::format("<color=#FFC843>{}</color>\n{}", facility.title, facility.service),
                       [this, type = facility.type] { EventChoosed(type); });
        }
        EventCenter::AddListener(EventDefine::OpenTownPanel, this, &TownController::OpenPanel);
    }

private:
    // The tip depends on how the town was reached, so it is written at each opening. The flag
    // waits in the controller until EventChoosed hands it to the journey.
    void OpenPanel(bool fromBoss) {
        GetNode().Show();
        fromBoss_ = fromBoss;
        txtTip_.text = fromBoss ? "在迎击BOSS之前，可以在城镇中补给一番"
                                : "城镇中有各种设施，但是时间紧迫，你只够选择其中的一种服务";
    }

    /// Nothing changes before the choice, so a town that is left reopens; after it, the facility does.
    void EventChoosed(MapGridType type) const {
        JourneyDataHolder& journey = JourneyDataHolder::GetInstance();
        journey.bossEvent = fromBoss_;
        // The grid where the party stands takes the type of the facility: choosing the inn stores
        // Rebirth there.
        journey.dicMapGridType[journey.currentGridIndex] = type;
        GetNode().Hide();
        // Sent last, so that listeners find the grid and bossEvent already set.
        EventCenter::Broadcast(EventDefine::TownEventChoosed, type);
    }

    Label& txtTip_;
    bool fromBoss_ = false;
};

}  // namespace

// No tip is given, as OpenPanel writes it, and no footer, as the only buttons are those in the
// rows.
void AddTownPanel(Node& parent) {
    StopPanel& panel = StopPanel::AddTo(
        parent, "TownPanel", {.title = "城镇", .scene = Art::kTownScene, .areaName = "AreaChoose"});
    panel.Attach<TownController>(panel);
}

}  // namespace quorvane
