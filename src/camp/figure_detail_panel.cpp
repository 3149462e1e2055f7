/// The sheet of one of the account's heroes.
#include "camp/camp_screen.h"
#include "camp/level_price.h"
#include "foundation/event_center.h"
#include "gamedata/figure.h"
#include "sheets/hero_sheet.h"

namespace quorvane {
namespace {

// Height that the sheet's body keeps free at the bottom for the level-up price and its button.
constexpr float kFooterHeight = 68;

// The order of the members matters: the body is built in the panel, and the price strip in the
// body's footer.
struct FigureDetailView {
    explicit FigureDetailView(Node& mask)
        : panel(mask.Add<Panel>("Panel", SheetPlace(mask), "")),
          body(panel, kFooterHeight),
          areaUpLevel(body.footer.Add<PriceStrip>("AreaUpLevel", Fill())),
          btnClose(panel.AddCloseButton()) {}

    Panel& panel;
    HeroSheetBody body;
    PriceStrip& areaUpLevel;
    Button& btnClose;
};

class FigureDetailPanelController final : public Component {
public:
    explicit FigureDetailPanelController(Node& node) : Component(node), view_(node) {
        view_.btnClose.onClick = [this] {
            GetNode().Hide();
            // The camp listens for this and refreshes its diamonds and roster.
            EventCenter::Broadcast(EventDefine::CloseFigureDetail);
        };
        EventCenter::AddListener(EventDefine::OpenFigureDetail, this,
                                 &FigureDetailPanelController::PanelOpened);
        node.Hide();
    }

private:
    // Fills the sheet from the figure as it is now; nothing here follows later changes, so the
    // event has to be sent again to show them. With `showUpgrade` false the price is still set and
    // the button alone is hidden.
    void PanelOpened(const std::shared_ptr<Figure>& figure, bool showUpgrade) const {
        GetNode().Show();
        view_.panel.title.text = NameAndLevel(*figure);
        view_.body.stand.Set(figure->fsp.sprites);
        view_.body.areaProperty.Set(figure->GetFinalProperties(), figure->fsp.energyType,
                                    figure->GetFinalRuneCount());
        view_.body.areaSkill.Set(figure->fsp);
        view_.areaUpLevel.Set(figure.get());
        view_.areaUpLevel.btnLevelUp.SetActive(showUpgrade);
        // Replaces the handler of the hero shown before. The captured pointer keeps this figure
        // alive for as long as the button holds the handler.
        view_.areaUpLevel.btnLevelUp.onClick = [figure] {
            EventCenter::Broadcast(EventDefine::OpenLevelUpPanel, figure);
        };
    }

    FigureDetailView view_;
};

}  // namespace

void AddFigureDetailPanel(Node& parent) {
    parent.Add<Mask>("FigureDetailPanel", Fill()).Attach<FigureDetailPanelController>();
}

}  // namespace quorvane
