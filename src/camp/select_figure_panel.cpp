/// Picks the hero for one slot of the starting team, a profession at a time.
#include "camp/camp_screen.h"
#include "camp/hero_slot.h"
#include "engine/host.h"
#include "foundation/common_util.h"
#include "foundation/event_center.h"
#include "gamedata/game_data_holder.h"
#include "sheets/grid.h"

namespace quorvane {
namespace {

// The position in this list is cast to Profession, so the names must keep the order of that enum.
// The number of tabs follows from the list.
constexpr std::array kTabNames{"BtnTank", "BtnWarrier", "BtnArcher", "BtnMage", "BtnPriest"};
constexpr Grid kTabs{.columns = kTabNames.size(), .gap = {4, 0}};

using Figures = std::vector<std::shared_ptr<Figure>>;

struct SelectFigureView {
    explicit SelectFigureView(Panel& panel)
        : slots(HeroSlot::AddAll(panel.Add("AreaFigure", {Anchor::kTop, {0, -92}, {-44, -118}, {1, 1}}),
                                 {"BtnSelect", "选择", Tone::Primary})),
          upArrow(panel.Add<Button>("ImgUpArrow", {Anchor::kBottom, {-40, -8}, {60, 32}}, Glyph::kLeft)),
          downArrow(panel.Add<Button>("ImgDownArrow", {Anchor::kBottom, {40, -8}, {60, 32}}, Glyph::kRight)),
          btnClose(panel.AddCloseButton()) {
        Node& area = panel.Add("AreaTitle", {Anchor::kTop, {0, -42}, {-44, 42}, {1, 0}});
        for (int i = 0; i < kTabs.columns; ++i) {
            const std::string caption(GetProfessionStr(static_cast<Profession>(i)));
            tabs.push_back(&area.Add<Button>(kTabNames.at(i), kTabs.CellPlace(area.Size(), i), caption));
        }
    }

    std::array<HeroSlot*, HeroSlot::kCount> slots;
    Button& upArrow;
    Button& downArrow;
    Button& btnClose;
    std::vector<Button*> tabs;  ///< In the order of the professions.
};

class SelectFigurePanelController final : public Component {
public:
    SelectFigurePanelController(Node& node, Panel& panel) : Component(node), view_(panel) {
        // Closing leaves the slot's hero as it was and sends no event.
        view_.btnClose.onClick = [&node] { node.Hide(); };
        for (int i = 0; i < kTabs.columns; ++i) {
            view_.tabs[i]->onClick = [this, i] { ChooseProfession(static_cast<Profession>(i)); };
        }
        EventCenter::AddListener(EventDefine::OpenSelectFigurePanel, this,
                                 &SelectFigurePanelController::OpenPanel);
    }

private:
    // The list of names is shared with the sender, which is how the choice gets back to it. Slot
    // and names are stored before ChooseProfession, whose filter reads both. The panel opens on
    // the tanks whatever was shown last.
    void OpenPanel(int index, std::shared_ptr<ChosenFigureNames> selectedFigures) {
        jourenyStartPanelIndex_ = index;
        selectedFigures_ = std::move(selectedFigures);
        ChooseProfession(Profession::Tank);
        GetNode().Show();
    }

    // The hero in the slot being filled does not count, so he can be picked again. With A in slot
    // 0 and B in slot 1, opening slot 0 offers A but not B.
    [[nodiscard]] bool IsInAnotherSlot(const std::string& name) const {
        return name != selectedFigures_->at(jourenyStartPanelIndex_) &&
               std::ranges::count(*selectedFigures_, name) > 0;
    }

    void ChooseProfession(Profession profession) {
        for (int i = 0; i < kTabs.columns; ++i) {
            view_.tabs[i]->SetTone(static_cast<Profession>(i) == profession ? Tone::Primary
                                                                            : Tone::Secondary);
        }
        // Starts from the available heroes again at each change of tab, because the filter below
        // removes entries from figures_ itself.
        figures_ = GameDataHolder::GetInstance().GetAvailableFigures();
        std::erase_if(figures_, [&](const auto& hero) {
            return hero->profession != profession || IsInAnotherSlot(hero->name);
        });
        RefreshAreaFigure(0);
    }

    // Passes itself on as the callback for the arrows, so turning a page comes back here with the
    // new page number and the same figures_.
    void RefreshAreaFigure(int page) {
        Figures shown = CommonUtil::Pagination(
            HeroSlot::kCount, page, [this](int next) { RefreshAreaFigure(next); }, view_.upArrow,
            view_.downArrow, figures_);
        // A short page is padded with null heroes, so that slots still filled from a fuller page
        // are cleared.
        shown.resize(HeroSlot::kCount);
        for (std::size_t i = 0; i < shown.size(); ++i) FillImgSelect(shown[i], *view_.slots.at(i));
    }

    // Both handlers hold their own share of the hero, who thus outlives a change of figures_. For
    // a null hero the portrait and the two buttons are switched off, so an empty slot cannot be
    // chosen.
    void FillImgSelect(const std::shared_ptr<Figure>& figure, HeroSlot& slot) {
        for (Node* part : std::array<Node*, 3>{&slot.imgPortrait, &slot.btnDetail, &slot.btnAction})
            part->SetActive(figure != nullptr);
        if (!figure) return slot.Clear();
        slot.Set(*figure, figure->GetFinalProperties());
        slot.btnDetail.onClick = [figure] {
            EventCenter::Broadcast(EventDefine::OpenFigureDetail, figure, false);
        };
        slot.btnAction.onClick = [this, figure] { SelectFigure(figure->name); };
    }

    void SelectFigure(const std::string& name) const {
        // The name is written before the event goes out, so that listeners already find it in the
        // shared list.
        selectedFigures_->at(jourenyStartPanelIndex_) = name;
        EventCenter::Broadcast(EventDefine::FigureSelected, jourenyStartPanelIndex_);
        GetNode().Hide();
    }

    SelectFigureView view_;
    int jourenyStartPanelIndex_ = 0;
    std::shared_ptr<ChosenFigureNames> selectedFigures_;
    Figures figures_;
};

}  // namespace

void AddSelectFigurePanel(Node& parent) {
    auto& popup =
        parent.Add<Popup>("SelectFigurePanel", Fill(), Vec2{400, ScreenHeight() / 2 + 20}, "选择英雄");
    popup.Attach<SelectFigurePanelController>(popup.panel);
}

}  // namespace quorvane
