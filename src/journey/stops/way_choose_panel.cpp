/// The branch road between two pages: the road taken is the danger of the next.
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "gamedata/journey_data_holder.h"
#include "journey/stops/pick_distinct.h"
#include "journey/stops/stop_panels.h"
#include "journey/stops/stop_view.h"

namespace quorvane {
namespace {

// Sets both the rows built and the roads drawn, which OpenPanel pairs by index. It must not exceed
// the entries of kWays, and the panel's tip speaks of three as well.
constexpr int kOfferedWays = 3;

struct Way {
    MapSafety safety;
    Sprite sign;
    Color color;
    const char* text;
};

constexpr Way kWays[] = {
    {MapSafety::Safe, Glyph::kFlag, Palette::kAllyLife, "一条平坦的大道，看起来没什么危险（难度1）"},
    {MapSafety::Risky, Glyph::kThreat, Palette::kGold, "道路周围阴影密布，可能有敌人出没（难度2）"},
    {MapSafety::Perilous, Glyph::kSwords, Rgb(0xFF9440),
     "可以看到人类和动物的尸体，是一条不详的道路（难度3）"},
    {MapSafety::Lethal, Glyph::kSkull, Palette::kAnger, "几乎没有道路，只能感受到死亡的气息（难度4）"},
    {MapSafety::Deadly, Glyph::kSkull, Rgb(0xC070FF),
     "各种迹象和直觉都告诉你，如果不是想寻死，就不要选这条路（难度5）"},
};

class WayChooseController final : public Component {
public:
    // Here the icon is the object called "ImgDesc"; the text and the button keep their default
    // names.
    WayChooseController(Node& node, Node& areaWay)
        : Component(node),
          rows_(AddRows<OfferRow>(areaWay, Stack(kOfferedWays), "ImgWay", 1,
                                  OfferRow::Names{.icon = "ImgDesc"}, "出发")) {
        for (OfferRow* row : rows_) row->text.style.size = 14;
        EventCenter::AddListener(EventDefine::OpenChooseWayPanel, this, &WayChooseController::OpenPanel);
    }

private:
    // Each opening draws three different roads out of the five, and nothing of the draw is stored
    // in the journey.
    void OpenPanel() const {
        GetNode().Show();
        const std::vector<Way> ways = PickDistinct(kOfferedWays, kWays);
        for (std::size_t i = 0; i < rows_.size(); ++i) FillImgWay(ways[i], *rows_[i]);
    }

    // The handler takes only the danger, by value, since the drawn roads end with OpenPanel.
    void FillImgWay(const Way& way, OfferRow& row) const {
        row.Offer(way.sign, way.text, [this, safety = way.safety] { SelectWay(safety); });
        // Offer sets the sprite but not the colour, so the tint of the last draw must be replaced
        // here. Lethal and Deadly share the skull and differ by tint and text.
        row.icon.color = way.color;
    }

    void SelectWay(MapSafety safety) const {
        Confirm("确认选择？", [this, safety] { WaySelected(safety); });
    }

    // The danger and the page number are set before the broadcast, so that whoever generates the
    // map finds them: leaving page 2 by the Risky road asks for page 3 with Risky.
    void WaySelected(MapSafety safety) const {
        JourneyDataHolder& journey = JourneyDataHolder::GetInstance();
        journey.mapSafety = safety;
        ++journey.currentMap;
        GetNode().Hide();
        EventCenter::Broadcast(EventDefine::GenerateNewMap, NewJourneyType::PageChange);
    }

    std::vector<OfferRow*> rows_;
};

}  // namespace

// The panel has no button for leaving; it hides once a road is confirmed. The controller fills the
// area but shows and hides the whole panel.
void AddWayChoosePanel(Node& parent) {
    StopPanel& panel = StopPanel::AddTo(parent, "WayChoosePanel",
                                        {.title = "岔路",
                                         .scene = Art::kRoadScene,
                                         .tip = "前方的道路一分为三\n路途越凶险，敌人越强，收获也越丰厚",
                                         .areaName = "AreaWay"});
    panel.Attach<WayChooseController>(panel.area);
}

}  // namespace quorvane
