/*
 * Builds the nodes shared by the screens: a backdrop, a confirm dialog and a column of tips.
 * AddBackdrop leaves a handle in the run's state, through which SetBackdrop later changes the
 * picture. The two panels are laid out from the screen's height, then given a controller that
 * receives their labels and buttons.
 */
#include "look/shared_screens.h"

#include "engine/host.h"
#include "engine/run_state.h"
#include "engine/text/text_layout.h"
#include "foundation/catalogues.h"
#include "foundation/dialogs.h"
#include "look/widgets.h"

namespace quorvane {
namespace {

struct Backdrop {
    Handle<Image> image;
};

/// A tip on a plate just large enough for it.
class TipSlot final : public Node {
public:
    explicit TipSlot(NodeInit init)
        : Node(std::move(init)), label(Add<Label>("TxtTip", Fill(0, 12), Style::kOutlined.Sized(24))) {}

    // The plate is measured from the text at each draw, so it follows a changed tip: a block of
    // 200 by 30 gets a plate of 232 by 48, centred in the slot.
    void Draw(const Placement& placement, DrawList& list) const override {
        const Vec2 plate = label.Block().extent + Vec2{32, 18};
        const SpriteShape shape{Art::kTip, ImageFit::Stretch, {}, 1};
        list.push_back({shape, {placement.rect.Center() - plate / 2, plate}, placement.clip, placement.tint});
    }

    Label& label;
};

}  // namespace

void AddBackdrop(Node& parent) {
    RunState<Backdrop>().image = parent.Add<Image>("Backdrop", Fill(), VarsManager::Village, ImageFit::Cover);
}

void SetBackdrop(Sprite picture) {
    const Handle<Image>& image = RunState<Backdrop>().image;
    // Without a backdrop the call does nothing.
    if (!image) return;
    image->sprite = picture;
    // On a tall screen the meadow reaches past the top, or the board's last row would lie in its sky.
    const float overhang = picture == VarsManager::Grassland ? (ScreenHeight() - kMinScreenHeight) / 2 : 0;
    // Growing by the overhang and rising by half of it keeps the bottom edge in place: an overhang
    // of 50 moves the centre up 25. Other pictures get 0, which also undoes an earlier overhang.
    image->size.y = overhang;
    image->position.y = overhang / 2;
}

void AddConfirmPanel(Node& parent) {
    const float unit = ScreenHeight() / 800;
    auto& mask = parent.Add<Mask>("ConfirmPanel", Fill());
    auto& panel = mask.Add<Image>("Panel", {.size = {ScreenWidth() - 100, 220 * unit}}, Art::kPanel);
    auto& inset =
        panel.Add<Image>("ImgInset", {Anchor::kTop, {0, -22}, {-40, 140 * unit - 22}, {1, 0}}, Art::kInset);
    // Buttons keep their size while the space around them scales. BtnContinue spans -60 to 60 and
    // would overlap the other two, which span 15 to 135 on either side, so it has to be shown
    // instead of them.
    const auto addButton = [&](const char* name, float x, const char* caption, Tone tone) -> Node& {
        return panel.Add<Button>(name, {Anchor::kBottom, {x, 47 * unit - 25}, {120, 50}}, caption, tone);
    };
    mask.Attach<ConfirmPanelController>(ConfirmView{
        .TxtConfirmContent = inset.Add<Label>("TxtConfirmContent", Fill(12, 8), Style::kOnInset.Sized(32)),
        .BtnConfirm = addButton("BtnConfirm", -75, "确定", Tone::Primary),
        .BtnCancel = addButton("BtnCancel", 75, "取消", Tone::Secondary),
        .BtnContinue = addButton("BtnContinue", 0, "继续", Tone::Primary),
    });
}

void AddTipPanel(Node& parent) {
    const float row = ScreenHeight() / 8;
    Node& panel = parent.Add("TipPanel", {.size = {360, 4 * row}});
    TipPanelController::Labels labels{};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Slots are placed by their bottom edge, from the top down: on a screen 800 high, slot 0
        // ends 100 below the panel's top and slot 1 ends 200 below.
        const Place place{
            Anchor::kTop, {0, -static_cast<float>(i + 1) * row}, {360, row}, {}, Anchor::kBottom};
        // A plain pointer into the slot, valid only as long as the slot's node.
        labels.at(i) = &panel.Add<TipSlot>("Tip" + std::to_string(i), place).label;
    }
    panel.Attach<TipPanelController>(labels);
}

}  // namespace quorvane
