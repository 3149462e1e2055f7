#include "battle/panels/bench_panel_view.h"

#include <fmt/format.h>

#include "battle/battle_style.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quorvane {
namespace {

constexpr Vec2 kSheetSize{380, 350};
constexpr Vec2 kEntrySize{332, 78};
constexpr float kFirstEntryTop = 74;
constexpr float kEntryPitch = 84;
constexpr float kTextLeft = 82;

Label& AddLine(Node& entry, std::string name, Vec2 position, float width) {
    return entry.Add<Label>(std::move(name), {Anchor::kLeft, position, {width, 22}},
                            BattleStyle::kOutlined.Left());
}

}  // namespace

BenchPanelView::Entry::Entry(Node& parent, int index)
    : root(parent.Add<Image>(
          fmt::format("AreaRoleSelect{}", index + 1),
          {Anchor::kTop, {0, -kFirstEntryTop - kEntryPitch * static_cast<float>(index)}, kEntrySize},
          BattleStyle::kInset)),
      imgPortrait(root.Add<Image>("ImgPortrait", {Anchor::kLeft, {8, 0}, {64, 64}})),
      txtName(AddLine(root, "TxtName", {kTextLeft, 22}, 170)),
      txtHP(AddLine(root, "TxtHP", {kTextLeft, 0}, 170)),
      txtMainProperty(AddLine(root, "TxtMainProperty", {kTextLeft, -22}, 90)),
      txtSpd(AddLine(root, "TxtSpd", {kTextLeft + 92, -22}, 80)),
      btnConfirm(root.Add<Image>("BtnConfirm", {Anchor::kRight, {-8, 0}, {64, 52}},
                                 Sprite{"ui/button-secondary"})) {}

BenchPanelView::BenchPanelView(Node& parent)
    : root(parent.Add<Solid>("BenchPanel", Fill(), Color{0, 0, 0, 0.6f})),
      sheet(root.Add<Image>("Sheet", {.size = kSheetSize}, Sprite{"ui/panel"})),
      txtTitle(sheet.Add<Label>("TxtTitle", {Anchor::kTop, {0, -36}, {kEntrySize.x, 32}},
                                BattleStyle::kOutlined.Sized(18))),
      entries{Entry(sheet, 0), Entry(sheet, 1), Entry(sheet, 2)} {
    root.blocksInput = true;
}

}  // namespace quorvane
