/*
 * Computes where a hero sheet and its parts lie, and builds those parts as child nodes. Sizes are
 * read from the parent during construction, so a sheet needs its final size before its body is
 * built. The property area takes a fixed share of the height, and the skills get what is left
 * above the footer.
 */
#include "sheets/hero_sheet.h"

namespace quorvane {
namespace {

constexpr float kReferenceHeight = 800;
constexpr float kStandWidth = 140;
constexpr float kGap = 5;
constexpr float kPropertyShare = 0.275f;
/// The room that a figure and its stone take at their own size.
constexpr Vec2 kStandSize{118, 128};
constexpr float kFeetHeight = 20;

float InnerWidth(const Node& sheet) { return sheet.Size().x - 2 * Panel::kMargin; }

float PropertyHeight(const Node& sheet) { return sheet.Size().y * kPropertyShare; }

Place SkillPlace(const Node& sheet, float footerHeight) {
    const float top = Panel::kTopMargin + PropertyHeight(sheet);
    const float bottom = Panel::kMargin + footerHeight + kGap;
    return {Anchor::kTop, {0, -top}, {InnerWidth(sheet), sheet.Size().y - top - bottom}};
}

Image& AddFigure(Node& stand) {
    Node& stage = stand.Add("Stage", {.size = kStandSize});
    // The smaller ratio keeps the figure's proportions: a stand of 140 by 192 gives 1.19 and 1.5,
    // so the stage is scaled by 1.19.
    const Vec2 fit = stand.Size() / kStandSize;
    stage.scale = Vec2{1, 1} * std::min(fit.x, fit.y);
    stage.Add<Image>("ImgStone", {Anchor::kBottom, {}, {84, 38}}, Art::kMapStone, ImageFit::Stretch);
    return stage.Add<Image>("ImgBody", {Anchor::kBottom, {0, kFeetHeight}}, Sprite{}, ImageFit::Natural);
}

}  // namespace

Place SheetPlace(const Node& screen) {
    const auto [width, height] = screen.Size();
    // At a height of 800 the sheet starts 100 above the bottom and is 630 high, which leaves 70 at
    // the top.
    const float stretch = height / kReferenceHeight;
    return {Anchor::kBottom, {0, 20 + 80 * stretch}, {width - 20, height - 40 - 130 * stretch}};
}

HeroStand::HeroStand(NodeInit init) : Node(std::move(init)), body_(AddFigure(*this)) {}

// `stand` is added to `areaStand`, so that member has to stay declared before it.
HeroSheetBody::HeroSheetBody(Panel& sheet, float footerHeight, float roomBelowStand)
    : areaStand(sheet.Add(
          "AreaStand",
          {Anchor::kTopLeft, {Panel::kMargin, -Panel::kTopMargin}, {kStandWidth, PropertyHeight(sheet)}})),
      stand(areaStand.Add<HeroStand>("Stand", {Anchor::kTop, {}, {0, -roomBelowStand}, {1, 1}})),
      areaProperty(sheet.Add<PropertyBlock>(
          "AreaProperty", {Anchor::kTopRight,
                           {-Panel::kMargin, -Panel::kTopMargin},
                           {InnerWidth(sheet) - kStandWidth - kGap, PropertyHeight(sheet)}})),
      areaSkill(sheet.Add<SkillBlock>("AreaSkill", SkillPlace(sheet, footerHeight))),
      footer(sheet.Add("Footer", {Anchor::kBottom, {0, Panel::kMargin}, {InnerWidth(sheet), footerHeight}})) {
}

}  // namespace quorvane
