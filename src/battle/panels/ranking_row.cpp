/*
 * Builds and updates the rows of a ranking. AddRows creates the rows as children of an area and
 * returns plain pointers to them. Set fills in the portrait, colour and value, SetShare gives the
 * bar its length and moves the value along with it, and Reset clears a row for its next use. The
 * percentage is only cleared here; its text comes from the row's users.
 */
#include "battle/panels/ranking_row.h"

#include <fmt/format.h>

#include "battle/character_controller.h"
#include "foundation/tweens.h"
#include "sheets/grid.h"

namespace quorvane {
namespace {

constexpr float kGap = 8;
constexpr float kValueWidth = 58;
constexpr float kPercentWidth = 46;
constexpr Color kFallen{1, 0, 0};

}  // namespace

std::vector<RankingRow*> RankingRow::AddRows(Node& area, std::string_view prefix, int firstNumber,
                                             int count) {
    const Grid grid{.rows = count, .gap = {0, 6}, .margin = {10, 10}};
    std::vector<RankingRow*> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        rows.push_back(&area.Add<RankingRow>(fmt::format("{}{}", prefix, firstNumber + i),
                                             grid.CellPlace(area.Size(), i)));
    }
    return rows;
}

// The base is initialised first, so size is known here: the height gives the portrait's side and
// the bar's left end.
RankingRow::RankingRow(NodeInit init)
    : Node(std::move(init)),
      imgPortrait(Add<Portrait>("ImgPortrait", {Anchor::kLeft, {}, {size.y, size.y}})),
      barValue(Add<Image>("BarValue", {Anchor::kLeft, {size.y + kGap, 0}, {0, size.y / 2}}, Art::kBarFill)),
      txtValue(Add<Label>("TxtValue", {Anchor::kLeft, {}, {kValueWidth, size.y}},
                          Style::kOnInset.Sized(17).Left().OneLine())),
      txtPercent(Add<Label>("TxtPercent", {Anchor::kRight, {}, {kPercentWidth, size.y}},
                            Style::kCaption.Sized(17).Right().OneLine())) {}

void RankingRow::Reset() {
    // A tween still running would overwrite the length and position that SetShare writes next.
    AnimationPlayerController::RemoveGameObject(barValue);
    AnimationPlayerController::RemoveGameObject(txtValue);
    SetShare(0);
    imgPortrait.Hide();
    txtValue.text.clear();
    txtPercent.text.clear();
}

void RankingRow::Set(const CharacterController& unit, int value) {
    imgPortrait.Show();
    imgPortrait.Set(unit.csp.portrait, unit.profession);
    // Written for standing units too, or a reused row would stay red.
    imgPortrait.face.color = unit.IsDeathDealed() ? kFallen : Color{};
    barValue.color = Palette::Of(unit.profession);
    txtValue.text = std::to_string(value);
}

void RankingRow::SetShare(float share, float growTime) {
    const float left = barValue.position.x;
    // Leaves room for the value and the percentage even at share 1. In a row of 300 by 40 the bar
    // starts at 48 and can be 140 long; share 0.5 gives 70 and puts the value at 126. Negative
    // shares count as 0.
    const float length = std::max(share, 0.0f) * (size.x - left - kGap - kValueWidth - kPercentWidth);
    const Vec2 barSize{length, barValue.size.y};
    const Vec2 valuePosition{left + length + kGap, 0};
    if (growTime > 0) {
        AnimationPlayerController::DoSizeDelta(barValue, barSize, growTime);
        AnimationPlayerController::DoAnchorMove(txtValue, valuePosition, growTime);
    } else {
        barValue.size = barSize;
        txtValue.position = valuePosition;
    }
}

}  // namespace quorvane
