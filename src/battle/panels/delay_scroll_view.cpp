/*
 * Lays out the turn-order bar in units of a fifth of its height. Portraits hang in a container
 * anchored at the viewport's right end: SetCount sizes it, PlaceOf and Lifted give positions in
 * it, and ScrollBy shifts it as a whole. With a bar height of 100 a unit is 20, a portrait 60 by
 * 80, and the pitch 70.
 */
#include "battle/panels/delay_scroll_view.h"

#include <fmt/format.h>

#include "battle/battle_layout.h"
#include "look/widgets.h"

namespace quorvane {
namespace {

using namespace BattleLayout;

constexpr Color kTile = Rgb(0xC4DFF2);
constexpr float kGap = 10;

/// The bar is five of these high, and a portrait three wide and four high.
float Unit() { return DelayBarHeight() / 5; }
float Pitch() { return 3 * Unit() + kGap; }

}  // namespace

DelayScrollView::DelayScrollView(Node& parent)
    : root(parent.Add<Image>("DelayScroll",
                             {Anchor::kTop, {0, -kMargin}, {kScreenWidth - 2 * kMargin, DelayBarHeight()}},
                             Art::kPlank)),
      txtEmpty(root.Add<Label>("TxtEmpty", Fill(), Style::kTitle.Colored(Palette::kTan), "行动顺序")),
      viewport(root.Add("Viewport", Fill(7, 3))),
      container(viewport.Add("DelayPortraitContainer", {.anchor = Anchor::kRight, .stretch = {0, 1}})) {
    root.blocksInput = true;
    viewport.clipsChildren = true;
}

void DelayScrollView::SetCount(int count) const {
    container.size.x = Pitch() * static_cast<float>(count);
    container.position.x = 0;
    txtEmpty.SetActive(count == 0);
}

void DelayScrollView::ScrollBy(float distance) const {
    // The lower bound of 0 keeps clamp's range valid when all portraits fit. With 700 of portraits
    // in a viewport of 500, the container can stand 0 to 200 to the right.
    const float hidden = std::max(container.size.x - viewport.Size().x, 0.0f);
    container.position.x = std::clamp(container.position.x + distance, 0.0f, hidden);
}

DelayScrollView::Entry DelayScrollView::AddPortrait(int id, Vec2 position) const {
    const float side = 3 * Unit();
    Node& portrait =
        container.Add(fmt::format("DelayPortrait{}", id), {Anchor::kRight, position, {side, 4 * Unit()}});
    Portrait& tile = portrait.Add<Portrait>("ImgPortrait", {Anchor::kTop, {}, {side, side}});
    tile.color = kTile;
    Image& background = tile.Add<Image>("ImgBackground", Fill(), Art::kPortraitTile);
    background.SetOrder(-1);
    Image& plate =
        portrait.Add<Image>("ImgPlate", {Anchor::kBottom, {}, {side + kGap - 2, Unit()}}, Art::kInset);
    return {portrait, background, tile.face,
            plate.Add<Label>("TxtDelay", Fill(2, 0), Style::kOnInset.Sized(Unit() * 5 / 7).OneLine())};
}

Vec2 DelayScrollView::PlaceOf(int index) const {
    // Half a gap stays free at each end of the container: at a pitch of 70 the first places are
    // -5, -75 and -145.
    return {-kGap / 2 - Pitch() * static_cast<float>(index), 0};
}

// A whole bar height up, where the viewport clips the portrait from view.
Vec2 DelayScrollView::Lifted(Vec2 place) const { return {place.x, 5 * Unit()}; }

}  // namespace quorvane
