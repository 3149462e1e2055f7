/// The themed widgets. Make one with `Node::Add`, as in `panel.Add<Button>("BtnBuy", place, "购买")`.
#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "look/theme.h"

namespace quorvane {

/// One primary button per screen.
enum class Tone { Primary, Secondary, Danger };

/// A button with a caption, a glyph, or a glyph before a caption. Both are sized from its height.
class Button : public Image {
public:
    Button(NodeInit init, std::string text, Tone tone = Tone::Secondary, Sprite sign = {});
    Button(NodeInit init, Sprite sign, Tone tone = Tone::Secondary)
        : Button(std::move(init), "", tone, sign) {}

    void SetCaption(std::string text);
    void SetTone(Tone tone);

    Image& glyph;
    Label& caption;
};

/// A parchment panel under a title ribbon, which sticks out 20 units above it. It takes the pointer.
/// Content starts `kTopMargin` below the top and `kMargin` inside the other edges.
class Panel : public Image {
public:
    static constexpr float kMargin = 18;
    static constexpr float kTopMargin = 34;

    Panel(NodeInit init, std::string heading);

    /// "BtnClose", on the upper right corner.
    Button& AddCloseButton();

    Label& title;  ///< "TxtTitle".
};

/// Dims and blocks all that lies under it. Give it `Fill()`.
class Mask : public Solid {
public:
    explicit Mask(NodeInit init) : Solid(std::move(init), Palette::kDim) { blocksInput = true; }
};

/// A `Panel` in the middle of a `Mask`. Give it `Fill()`; it starts hidden.
class Popup : public Mask {
public:
    Popup(NodeInit init, Vec2 panelSize, std::string heading);

    Panel& panel;
};

/// A bar that fills from the left, with a text across it.
class Bar : public Image {
public:
    Bar(NodeInit init, Color fillColor);

    void SetRatio(float ratio);
    /// Fills it to `value` of `whole`, and writes "value/whole".
    void SetCount(int value, int whole);
    /// The size of `fill` at a ratio, for a tween.
    [[nodiscard]] Vec2 FillSize(float ratio) const;

    Image& fill;
    Label& label;
};

/// A face on a coloured tile in a rim.
class Portrait : public Image {
public:
    explicit Portrait(NodeInit init);

    void Set(Sprite picture, Color tile);
    void Set(Sprite picture, Profession profession) { Set(picture, Palette::Of(profession)); }

    Image& face;
};

/// An amount on a dark plate, with its icon over the left end.
class Counter : public Image {
public:
    Counter(NodeInit init, Sprite picture);

    Image& icon;
    Label& label;
};

/// A short gold text on a wooden pill, such as a level.
class Badge : public Image {
public:
    explicit Badge(NodeInit init, std::string text = {});

    Label& label;
};

/// "RedDot", on the upper right corner of what has news. It starts hidden.
Image& AddRedDot(Node& parent);
/// A heading on parchment between two rules.
Label& AddHeading(Node& parent, std::string name, const Place& place, std::string text);

/// For `Slider`, `Toggle` (on parchment), `Dropdown`, `TextInput` and `ScrollView`.
namespace Skin {
inline constexpr SliderSkin kSlider{Art::kBarTrack, Art::kBarFill, Art::kKnob, Palette::kAllyLife};
inline constexpr ToggleSkin kToggle{Art::kInset, Glyph::kConfirm, Style::kOnParchment};
inline constexpr DropdownSkin kDropdown{Art::kInset, Sprite{"ui/down-arrow"}, Style::kOnInset.Sized(18),
                                        Palette::kGold};
inline constexpr TextInputSkin kTextInput{Art::kInset, Style::kOnInset.Sized(18), Palette::kGrey,
                                          Palette::kGold};
inline constexpr Color kScrollThumb = Palette::kWood;
}  // namespace Skin

}  // namespace quorvane
