/*
 * Builds the slider, toggle and drop-down out of child images and labels, and wires pointer events
 * to their setters. Slider and drop-down setters limit the value, return early if it is unchanged,
 * update the children and only then call the listener, which therefore sees the new state. The
 * toggle stores no value of its own: its mark being active is the value. A drop-down's list exists
 * only while open, as a temporary overlay on the scene's root.
 */
#include "engine/ui/controls.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"

namespace quorvane {
namespace {

constexpr float kTrackHeight = 14;
constexpr float kKnobSide = 26;
constexpr float kArrowSide = 16;
constexpr float kOptionHeight = 32;
constexpr float kListMargin = 5;

// The box is a square as high as the toggle. The mark is returned because Toggle keeps it as its
// state.
Image& AddToggleBox(Node& toggle, const ToggleSkin& skin) {
    const float side = toggle.Size().y;
    return toggle.Add<Image>("Box", {Anchor::kLeft, {}, {side, side}}, skin.box)
        .Add<Image>("Mark", Fill(2), skin.mark);
}

}  // namespace

// The track is one knob side narrower than the slider, so the knob, centred on either end, stays
// inside. Fill and knob are children of the track, so track_ must stay declared before them.
Slider::Slider(NodeInit init, const SliderSkin& skin, float maxValue)
    : Node(std::move(init)),
      maxValue_(maxValue),
      track_(Add<Image>("Track", {.size = {-kKnobSide, kTrackHeight}, .stretch = {1, 0}}, skin.track)),
      fill_(track_.Add<Image>("Fill", {Anchor::kLeft, {2, 0}, {0, kTrackHeight - 4}}, skin.fill)),
      knob_(track_.Add<Image>("Knob", {Anchor::kLeft, {}, {kKnobSide, kKnobSide}, {}, Anchor::kCenter},
                              skin.knob)) {
    fill_.color = skin.fillColor;
    blocksInput = true;
    onPress = onDrag = [this](Vec2 pointer) { Follow(pointer); };
}

void Slider::Follow(Vec2 pointer) {
    const Rect track = track_.ScreenRect();
    // With a track from 100 to 300 and a maximum of 10, a pointer at 150 gives 2.5. Positions past
    // the ends are clamped by SetValue.
    SetValue((pointer.x - track.min.x) / track.size.x * maxValue_);
}

void Slider::SetValue(float value) {
    value = std::clamp(value, 0.0f, maxValue_);
    // With a maximum of 0 the value stays 0 and returns here, before the division below.
    if (value == value_) return;
    value_ = value;
    fill_.stretch.x = knob_.anchor.x = value / maxValue_;
    if (onValueChanged) onValueChanged(value);
}

Toggle::Toggle(NodeInit init, const ToggleSkin& skin, std::string caption)
    : Node(std::move(init)), mark_(AddToggleBox(*this, skin)) {
    const float indent = Size().y + 6;
    Add<Label>("Caption", {Anchor::kLeft, {indent, 0}, {-indent, 0}, {1, 1}}, skin.caption.Left(),
               std::move(caption));
    onClick = [this] { SetOn(!IsOn()); };
}

Dropdown::Dropdown(NodeInit init, const DropdownSkin& skin)
    : Image(std::move(init), skin.box),
      skin_(skin),
      caption_(Add<Label>("Caption", {Anchor::kLeft, {6, 0}, {-kArrowSide - 14, 0}, {1, 1}}, skin.text)) {
    Add<Image>("Arrow", {Anchor::kRight, {-8, 0}, {kArrowSide, kArrowSide}}, skin.arrow);
    onClick = [this] { OpenList(); };
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    value_ = 0;
    caption_.text = options_.empty() ? "" : options_.front();
}

void Dropdown::SetValue(int value) {
    // Without options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (options_.empty()) return;
    value = std::clamp(value, 0, OptionCount() - 1);
    if (value == value_) return;
    value_ = value;
    caption_.text = options_[value];
    if (onValueChanged) onValueChanged(value);
}

void Dropdown::OpenList() {
    Node& overlay = Scene::Current().Root().Add("DropdownList", Fill());
    overlay.SetOrder(std::numeric_limits<int>::max());
    // The overlay fills the root, so a click beside the list closes it.
    overlay.onClick = [&overlay] { overlay.Destroy(); };
    overlay.highlights = false;

    // The list opens on whichever side has more room, and scrolls when even that is too little.
    const Rect box = ScreenRect();
    // Screen y grows upward, so box.min.y is the room below. In a height of 600, a box from 100 to
    // 140 has 460 above and opens upward; 20 options ask for 650 and get 455.
    const float roomAbove = overlay.Size().y - box.Max().y;
    const bool upward = roomAbove > box.min.y;
    const float rowsHeight = kOptionHeight * static_cast<float>(OptionCount());
    const float height = std::min(rowsHeight + 2 * kListMargin, std::max(roomAbove, box.min.y) - kListMargin);
    const Vec2 corner{box.min.x, upward ? box.Max().y : box.min.y - height};
    auto& list = overlay.Add<Image>("List", {Anchor::kBottomLeft, corner, {box.size.x, height}}, skin_.box);
    auto& rows = list.Add<ScrollView>("Rows", Fill(kListMargin), skin_.chosen);
    rows.SetContentHeight(rowsHeight);
    for (int i = 0; i < OptionCount(); ++i) {
        const Place place{
            Anchor::kTop, {0, -kOptionHeight * static_cast<float>(i)}, {0, kOptionHeight}, {1, 0}};
        const TextStyle style = i == value_ ? skin_.text.Colored(skin_.chosen) : skin_.text;
        auto& row = rows.Content().Add<Label>("Option" + std::to_string(i), place, style, options_[i]);
        // The row lies inside the overlay and may refer to it directly. The drop-down lies
        // elsewhere and may be gone by the time of the click, hence the handle.
        row.onClick = [owner = Handle<Dropdown>(*this), &overlay, i] {
            overlay.Destroy();
            if (owner) owner->SetValue(i);
        };
    }
}

}  // namespace quorvane
