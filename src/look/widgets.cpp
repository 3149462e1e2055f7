/*
 * Builds the common controls out of images and labels. Each constructor adds its child nodes and
 * keeps references to them, and the setters then change those children in place. Most measures are
 * worked out from the widget's size at construction, so a later resize does not lay the children
 * out again by itself. Text widths are estimates, used to place signs and rules beside a text.
 */
#include "look/widgets.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/text/rich_text.h"

namespace quorvane {
namespace {

constexpr float kDrawnButtonHeight = 52;
/// A button's face lies above its lower edge and shadow, by this share of its height.
constexpr float kFaceLift = 0.06f;
constexpr float kBarRim = 2;

/// Near enough to lay out a widget without opening the font.
float WidthInEms(const std::string& text) {
    float ems = 0;
    for (const StyledChar& character : ParseRichText(text)) ems += character.code < 0x80 ? 0.6f : 1;
    return ems;
}

Label& AddRibbon(Node& panel, std::string heading) {
    // A panel 360 wide gets a ribbon of 230 and a label of 172.
    const float width = std::clamp(panel.Size().x - 130, 170.0f, 300.0f);
    auto& ribbon = panel.Add<Image>("ImgTitle", {Anchor::kTop, {0, 20}, {width, 50}}, Art::kTitle);
    return ribbon.Add<Label>("TxtTitle", {Anchor::kTop, {0, -5}, {width - 58, 31}}, Style::kTitle.Sized(22),
                             std::move(heading));
}

}  // namespace

Button::Button(NodeInit init, std::string text, Tone tone, Sprite sign)
    : Image(std::move(init)),
      glyph(Add<Image>("ImgGlyph", {}, sign)),
      caption(Add<Label>("TxtCaption", {}, Style::kButton)) {
    blocksInput = true;
    // Scales the sliced edges with the button's shorter side, so that small buttons keep their
    // corners in proportion.
    sliceScale = std::min(Size().x, Size().y) / kDrawnButtonHeight;
    SetTone(tone);
    // Comes after both children exist, because the layout depends on whether glyph has a sprite.
    // Changing the sign later needs another SetCaption to make room for it.
    SetCaption(std::move(text));
}

void Button::SetTone(Tone tone) {
    // Indexed by the value of Tone, so the order must match the enum; at() throws for a tone that
    // has no face.
    constexpr std::array kFaces{Art::kPrimaryButton, Art::kSecondaryButton, Art::kDangerButton};
    sprite = kFaces.at(static_cast<std::size_t>(tone));
}

// Centres sign, gap and text as one group. On a button of 120 by 50 with a sign and two Chinese
// characters, the sign is 28 wide, the gap 3 and the text 2 * 21 = 42. The group is 73 wide, which
// puts the sign's centre at -22.5 and the caption's at 15.5. Without text the sign is larger and
// sits in the middle.
void Button::SetCaption(std::string text) {
    const auto [width, height] = Size();
    const float glyphSide = glyph.sprite ? std::min(width, height) * (text.empty() ? 0.66f : 0.56f) : 0;
    const float gap = glyph.sprite && !text.empty() ? 3 : 0;
    const float room = width - glyphSide - gap - std::min(16.0f, height * 0.35f);
    // The lower bound shrinks with the button: at a height of 20 it is 11 rather than 13, though
    // kSmallestText still holds.
    caption.style.size = std::clamp(std::round(height * 0.42f), std::min(13.0f, height * 0.55f), 28.0f);
    caption.style.size = std::max(caption.style.size, kSmallestText);
    // Must be measured before the text is moved away. The limit keeps a long caption from pushing
    // the sign outwards past the room left for the text.
    const float textWidth = std::min(room, WidthInEms(text) * caption.style.size);
    caption.text = std::move(text);
    caption.size = {room, height * 0.8f};
    caption.position = {(glyphSide + gap) / 2, height * kFaceLift};
    glyph.size = {glyphSide, glyphSide};
    glyph.position = {-(textWidth + gap) / 2, height * kFaceLift};
}

Panel::Panel(NodeInit init, std::string heading)
    : Image(std::move(init), Art::kPanel), title(AddRibbon(*this, std::move(heading))) {
    blocksInput = true;
}

Button& Panel::AddCloseButton() {
    return Add<Button>("BtnClose", {Anchor::kTopRight, {4, 12}, {42, 44}}, Glyph::kClose, Tone::Danger);
}

Popup::Popup(NodeInit init, Vec2 panelSize, std::string heading)
    : Mask(std::move(init)),
      panel(Add<Panel>("Panel", {.position = {0, -8}, .size = panelSize}, std::move(heading))) {
    // Starts hidden, so whoever opens the popup has to show it.
    Hide();
}

Bar::Bar(NodeInit init, Color fillColor)
    : Image(std::move(init), Art::kBarTrack),
      fill(Add<Image>("ImgFill", {Anchor::kLeft, {kBarRim, 0}, FillSize(0)}, Art::kBarFill)),
      label(Add<Label>("TxtValue", Fill(2, -2),
                       Style::kOutlined.OneLine().Sized(std::clamp(Size().y - 5, 12.0f, 16.0f)))) {
    fill.color = fillColor;
}

// Uses only the bar's own size, since the constructor calls it before fill exists. A bar of 104 by
// 16 at ratio 0.5 gives 50 by 12, and ratios outside 0 to 1 are clamped to stay within the rim.
Vec2 Bar::FillSize(float ratio) const {
    return (Size() - Vec2{2 * kBarRim, 2 * kBarRim}) * Vec2{std::clamp(ratio, 0.0f, 1.0f), 1};
}

void Bar::SetRatio(float ratio) { fill.size = FillSize(ratio); }

void Bar::SetCount(int value, int whole) {
    // A whole of zero or less shows a full bar and avoids the division. The label still prints the
    // raw numbers, so 120 of 100 reads "120/100" on a full bar.
    SetRatio(whole > 0 ? static_cast<float>(value) / static_cast<float>(whole) : 1);
    label.text = fmt::format("{}/{}", value, whole);
}

Portrait::Portrait(NodeInit init)
    : Image(std::move(init), Art::kPortraitTile), face(Add<Image>("ImgFace", Fill(3))) {
    color = Palette::kParchmentShade;
    Add<Image>("ImgRim", Fill(-1), Art::kPortraitRim);
}

void Portrait::Set(Sprite picture, Color tile) {
    face.sprite = picture;
    color = tile;
}

// The icon is a little taller than the counter and juts out on the left. At 100 by 30 it is 33
// wide and ends at 27, and the label takes 64 from 30 on, so the two do not meet.
Counter::Counter(NodeInit init, Sprite picture)
    : Image(std::move(init), Art::kInset),
      icon(Add<Image>("ImgIcon", {Anchor::kLeft, {-6, 0}, Vec2{1.1f, 1.1f} * Size().y}, picture)),
      label(Add<Label>(
          "TxtValue", {Anchor::kRight, {-6, 0}, {Size().x - Size().y - 6, Size().y}},
          Style::kOnInset.OneLine().Sized(std::clamp(std::round(Size().y * 0.6f), 12.0f, 20.0f)))) {}

Badge::Badge(NodeInit init, std::string text)
    : Image(std::move(init), Art::kBadge),
      label(Add<Label>("TxtValue", Fill(3, 0), Style::kOutlined.Colored(Palette::kGold).Sized(13).OneLine(),
                       std::move(text))) {}

Image& AddRedDot(Node& parent) {
    auto& dot = parent.Add<Image>("RedDot", {Anchor::kTopRight, {3, 3}, {17, 17}}, Art::kRedDot);
    // Hidden until the caller shows it through the returned reference.
    dot.Hide();
    return dot;
}

Label& AddHeading(Node& parent, std::string name, const Place& place, std::string text) {
    const TextStyle style = Style::kOnParchment.Sized(17).OneLine();
    const float textWidth = WidthInEms(text) * style.size;
    auto& heading = parent.Add<Label>(std::move(name), place, style, std::move(text));
    // The rules share what the text leaves, less 12 on each side: in a heading 200 wide, four
    // Chinese characters take 68 and each rule gets 54. A text too wide for that gets rules of
    // zero width.
    const float ruleWidth = (heading.Size().x - textWidth) / 2 - 12;
    for (const Vec2 side : {Anchor::kLeft, Anchor::kRight}) {
        heading.Add<Solid>("Rule", {side, {}, {std::max(ruleWidth, 0.0f), 2}}, Rgb(0xD9B071));
    }
    return heading;
}

}  // namespace quorvane
