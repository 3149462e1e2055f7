/*
 * Shows the journey's diamonds and its hero pieces, six to a page, in nodes that are built once
 * and refilled. Show stores the caller's way of writing amounts and fills the page asked for; the
 * pager's arrows then go straight to FillFigurePieces, which uses the stored function again. Show
 * must therefore come first, as an empty std::function throws when called. The journey's data is
 * only read.
 */
#include "journey/settlement/loot_view.h"

#include <fmt/format.h>

#include "foundation/catalogues.h"
#include "gamedata/game_data_holder.h"
#include "gamedata/journey_data_holder.h"
#include "sheets/panel_places.h"

namespace quorvane {
namespace {

constexpr Vec2 kPanelSize{380, 454};
constexpr Grid kSlots{.columns = 2, .rows = 3, .gap = {5, 5}, .margin = {6, 6}};
constexpr int kPageSize = kSlots.columns * kSlots.rows;

Label& AddDiamonds(Panel& panel) {
    const Place place{Anchor::kTopRight, {-26, -98}, {186, 38}};
    Label& label = panel.Add<Counter>("AreaDiamond", place, VarsManager::Diamond).label;
    label.name = "TxtDiamond";
    return label;
}

}  // namespace

// Static, because the popup's panel must exist before a view can be constructed on it.
Popup& LootView::AddPopup(Node& parent, std::string name, std::string title, float extraHeight) {
    return parent.Add<Popup>(std::move(name), Fill(), kPanelSize + Vec2{0, extraHeight}, std::move(title));
}

LootView::LootView(Panel& panel, Sprite chest)
    : txtTimes(panel.Add<Label>("TxtTimes", {Anchor::kTopRight, {-66, -54}, {150, 30}},
                                Style::kOnParchment.Sized(19).Left().OneLine())),
      btnTimesHelp(
          panel.Add<Button>("BtnTimesHelp", {Anchor::kTopRight, {-26, -52}, {34, 36}}, Glyph::kInfo)),
      btnEndJourney(
          panel.Add<Button>("BtnEndJourney", {Anchor::kBottom, {0, 22}, {190, 52}}, "", Tone::Primary)),
      txtDiamond_(AddDiamonds(panel)),
      areaPiece_(panel.Add<Image>("AreaPiece", PanelBand(184, 184), Art::kWell)),
      txtEmpty_(areaPiece_.Add<Label>("TxtEmpty", Fill(), Style::kOnParchment, "尚未获得英雄碎片")),
      pager_(panel.Add<Pager>("Pager", PanelBand(154, Pager::kHeight),
                              PageLayout{.rowName = "Piece", .arrowName = "Img", .heading = "英雄碎片"})) {
    panel.Add<Image>("ImgBox", {Anchor::kTopLeft, {24, -34}, {130, 117}}, chest);
    for (int i = 0; i < kPageSize; ++i) {
        // The slots are cut from the area's own size, so areaPiece_ has to be built before this
        // loop.
        auto& plate = areaPiece_.Add<Image>(fmt::format("Piece{}", i), kSlots.CellPlace(areaPiece_.Size(), i),
                                            Art::kInset);
        slots_.push_back({
            .plate = plate,
            .imgPortrait = plate.Add<Portrait>("ImgPortrait", {Anchor::kLeft, {6, 0}, {44, 44}}),
            .txtName = plate.Add<Label>("TxtName", {Anchor::kLeft, {58, 12}, {100, 18}},
                                        Style::kCaption.Sized(13).Left().OneLine()),
            .txtPiece = plate.Add<Label>("TxtPiece", {Anchor::kLeft, {58, -9}, {100, 24}},
                                         Style::kOnInset.Sized(17).Left().OneLine()),
        });
    }
}

void LootView::Show(AmountText amountText, int page) {
    // Kept for later page turns, so whatever it captures must stay alive as long as the view can
    // be paged.
    amountText_ = std::move(amountText);
    txtDiamond_.text = amountText_(JourneyDataHolder::GetInstance().diamondCount);
    FillFigurePieces(page);
}

void LootView::FillFigurePieces(int page) {
    currentPage_ = page;
    const NameTable<int>& pieces = JourneyDataHolder::GetInstance().figurePieces;
    // The callback holds this, so a copied view would leave the arrows bound to the old one. With
    // 13 heroes the pages hold 6, 6 and 1.
    const auto shown = CommonUtil::Pagination(
        kPageSize, page, [this](int next) { FillFigurePieces(next); }, pager_.upArrow, pager_.downArrow,
        std::vector(pieces.begin(), pieces.end()));
    txtEmpty_.SetActive(shown.empty());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        // Plates beyond the page's entries are hidden, not cleared: with one hero on the last
        // page, Piece0 is filled, and Piece1 to Piece5 keep their old text unseen.
        slot.plate.SetActive(i < shown.size());
        if (i >= shown.size()) continue;
        const auto& [name, count] = shown[i];
        const Figure& hero = GameDataHolder::GetInstance().RequireFigure(name);
        slot.imgPortrait.Set(hero.fsp.portrait, hero.profession);
        slot.txtName.text = name;
        slot.txtPiece.text = amountText_(count);
    }
}

}  // namespace quorvane
