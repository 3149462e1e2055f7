#include "battle/panels/delay_scroll_view.h"

#include <fmt/format.h>

#include "battle/battle_layout.h"
#include "battle/battle_style.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quorvane {
namespace {

using namespace BattleLayout;

constexpr Sprite kPortraitTile{"ui/portrait-tile"};
constexpr Sprite kPortraitRim{"ui/portrait-rim"};
constexpr float kGap = 10;

/// The bar is five of these high, and a portrait three wide and four high.
float Unit() { return DelayBarHeight() / 5; }
float Pitch() { return 3 * Unit() + kGap; }

Node& AddViewport(Node& bar) {
    Node& viewport = bar.Add("Viewport", Fill(10, 3));
    viewport.clipsChildren = true;
    return viewport;
}

}  // namespace

DelayScrollView::DelayScrollView(Node& parent)
    : root(parent.Add<Image>("DelayScroll",
                             {Anchor::kTop, {0, -kMargin}, {kScreenWidth - 2 * kMargin, DelayBarHeight()}},
                             BattleStyle::kPlank)),
      container(
          AddViewport(root).Add("DelayPortraitContainer", {.anchor = Anchor::kRight, .stretch = {0, 1}})) {
    root.blocksInput = true;
}

void DelayScrollView::SetCount(int count) const {
    container.size.x = Pitch() * static_cast<float>(count);
    container.position.x = 0;
}

DelayScrollView::Portrait DelayScrollView::AddPortrait(int id, Vec2 position) const {
    const float side = 3 * Unit();
    Node& portrait =
        container.Add(fmt::format("DelayPortrait{}", id), {Anchor::kRight, position, {side, 4 * Unit()}});
    Image& tile = portrait.Add<Image>("ImgTile", {Anchor::kTop, {}, {side, side}}, kPortraitTile);
    tile.color = Rgb(0xA9D2F0);
    Image& background = tile.Add<Image>("ImgBackground", Fill(), kPortraitTile);
    Image& face = tile.Add<Image>("ImgPortrait", Fill(3));
    tile.Add<Image>("ImgRim", Fill(), kPortraitRim);
    Image& plate = portrait.Add<Image>("ImgPlate", {Anchor::kBottom, {}, {side + kGap - 2, Unit()}},
                                       BattleStyle::kInset);
    return {portrait, background, face,
            plate.Add<Label>("TxtDelay", Fill(2, 0), BattleStyle::kOutlined.Sized(Unit() * 5 / 7).OneLine())};
}

Vec2 DelayScrollView::PlaceOf(int index) const {
    return {-kGap / 2 - Pitch() * static_cast<float>(index), 0};
}

Vec2 DelayScrollView::Lifted(Vec2 place) const { return {place.x, 5 * Unit()}; }

}  // namespace quorvane
