/*
 * Shows a single rune as a card, and a set of effects as a grid of names. Both create all their
 * labels once in the constructor; `Set` then refills or hides them, so a card can be reused as a
 * list turns its pages. Pressing an effect's name runs the owner's `onEffect`, with the effect
 * that was shown at that place.
 */
#include "sheets/rune_card.h"

#include <fmt/format.h>

#include "foundation/catalogues.h"
#include "foundation/event_center.h"

namespace quorvane {
namespace {

constexpr float kPadding = 6;
constexpr float kLargestStone = 56;
constexpr Color kEmptyTint = Palette::kWood.WithAlpha(0.25f);
// The column counts also fix how many labels are made: a card has room for four effects and three
// properties, and further ones are not shown.
constexpr Grid kEffectLine{.columns = 4, .gap = {3, 0}};
constexpr Grid kPropertyLine{.columns = 3, .margin = {3, 0}};
constexpr Grid kEffectGrid{.columns = 5, .rows = 3, .gap = {6, 0}, .margin = {7, 4}};

Place StonePlace(const Node& card) {
    // A card 52 high gets a stone of 44; from a height of 64 on it stays at 56.
    const float side = std::min(kLargestStone, card.Size().y - 8);
    return {Anchor::kLeft, {kPadding, 0}, {side, side}};
}

}  // namespace

RuneCard::RuneCard(NodeInit init, EffectNames effectNames, float roomAtRight)
    : RowPlate(std::move(init)),
      onEffect([](const RuneEffect* effect) {
          EventCenter::Broadcast(EventDefine::OpenRuneDetailPanelFromRole, effect, std::nullopt);
      }),
      effectNames_(effectNames),
      runeImage_(Add<Image>("RuneImage", StonePlace(*this))) {
    // For a card of 300 by 52 with no room kept at the right, the text starts at 56 and is 238
    // wide.
    const float left = runeImage_.size.x + 2 * kPadding;
    const float width = Size().x - left - roomAtRight - kPadding;
    Node& detail = Add("RuneDetail", {Anchor::kLeft, {left, 0}, {width, 44}});
    Node& effects = detail.Add("LineEffect", {Anchor::kTop, {}, {width, 24}});
    Node& properties = detail.Add("LineProperty", {Anchor::kBottom, {}, {width, 19}});
    for (int i = 0; i < kEffectLine.columns; ++i) {
        auto& chip = effects.Add<Image>("ImgChip", kEffectLine.CellPlace(effects.size, i), Art::kBadge);
        txtEffects_.push_back(&chip.Add<Label>(fmt::format("TxtRuneEffect{}", i + 1), Fill(),
                                               Style::kOutlined.Sized(14).OneLine()));
    }
    for (int i = 0; i < kPropertyLine.columns; ++i) {
        txtProperties_.push_back(&properties.Add<Label>(fmt::format("TxtRuneProperty{}", i + 1),
                                                        kPropertyLine.CellPlace(properties.size, i),
                                                        Style::kCaption.Sized(14).Left().OneLine()));
    }
    // Puts the new card in its empty state. It has to come last, because `Set` goes through the
    // labels made above.
    Set(nullptr);
}

void RuneCard::Set(const std::shared_ptr<Rune>& rune) {
    SetFilled(rune != nullptr);
    runeImage_.sprite = rune ? rune->GetSprite() : VarsManager::RuneBlank;
    runeImage_.color = rune ? Color{} : kEmptyTint;
    for (std::size_t i = 0; i < txtProperties_.size(); ++i) {
        const bool present = rune && i < rune->listProperty.size();
        txtProperties_[i]->text = present ? rune->GetPropertyDesc(static_cast<int>(i)) : "";
    }
    for (std::size_t i = 0; i < txtEffects_.size(); ++i) {
        Label& label = *txtEffects_[i];
        const RuneEffect* effect = rune && i < rune->runeEffects.size() ? rune->runeEffects[i] : nullptr;
        // The parent is the chip behind the name, so hiding it hides both.
        label.Parent()->SetActive(effect != nullptr);
        if (effect == nullptr) continue;
        label.text = effect->GetName();
        if (effectNames_ == EffectNames::Blue)
            label.text = fmt::format("<b><color=blue>{}</color></b>", label.text);
        // `onEffect` is looked up at the press, so a handler assigned after `Set` also works for
        // names already shown. The effect is held by plain pointer and must live as long as it can
        // be pressed.
        label.onClick = [this, effect] { onEffect(effect); };
    }
}

RuneActionCard::RuneActionCard(NodeInit init, std::string buttonName, EffectNames effectNames)
    : RuneCard(std::move(init), effectNames, kActionWidth + kPadding),
      button(Add<Button>(std::move(buttonName), {Anchor::kRight, {-kPadding, 0}, {kActionWidth, 40}}, "")) {
    button.Hide();
}

// Use this rather than `Set` to fill the card: `Set` comes from the base and leaves the button as
// it was. Caption and action are stored even for an empty card, where the hidden button keeps them
// out of reach.
void RuneActionCard::Offer(const std::shared_ptr<Rune>& rune, std::string caption, CallBack<> action) {
    Set(rune);
    button.SetActive(rune != nullptr);
    button.SetCaption(std::move(caption));
    button.onClick = std::move(action);
}

PageLayout RuneLayout(std::string arrowName, int rowCount) {
    // No heading is given, so the pager goes below the cards and shows the page number.
    return {.rowName = "RuneShow", .arrowName = std::move(arrowName), .rowCount = rowCount};
}

RuneEffectGrid::RuneEffectGrid(NodeInit init, Counts counts, std::string textWhenEmpty)
    : Image(std::move(init), Art::kInset),
      counts_(counts),
      txtEmpty_(Add<Label>("TxtEmpty", Fill(kPadding), Style::kOnInset.Colored(Palette::kGrey),
                           std::move(textWhenEmpty))) {
    for (int i = 0; i < kEffectGrid.columns * kEffectGrid.rows; ++i) {
        txtRunes_.push_back(&Add<Label>(fmt::format("TxtRune{}", i), kEffectGrid.CellPlace(Size(), i),
                                        Style::kOnInset.Colored(Palette::kSky).Sized(14).OneLine()));
    }
}

void RuneEffectGrid::Set(const std::vector<RuneEffectCount>& effects) {
    txtEmpty_.SetActive(effects.empty());
    // There are fifteen labels, so effects past the fifteenth are left out.
    for (std::size_t i = 0; i < txtRunes_.size(); ++i) {
        Label& label = *txtRunes_[i];
        label.SetActive(i < effects.size());
        if (i >= effects.size()) continue;
        const RuneEffect* effect = effects[i].effect;
        label.text = effect->GetName();
        // A count of 3 adds " * 3" to the name.
        if (counts_ == Counts::Shown) label.text += fmt::format(" * {}", effects[i].count);
        label.onClick = [this, effect] { onEffect(effect); };
    }
}

}  // namespace quorvane
