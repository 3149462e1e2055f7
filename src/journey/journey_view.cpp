/*
 * Builds the nodes of the journey's map once and afterwards replaces only the cells. Road and
 * scenery depend on positions alone, so the constructor lays them out, while GenerateNewMapGrids
 * reads the kinds of the current page, which must already be in the journey. Cells and road take
 * their positions from GridPlace through CornerOf and FootingOf, which keeps them aligned. No
 * click is handled here.
 */
#include "journey/journey_view.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/host.h"
#include "foundation/catalogues.h"
#include "foundation/common_util.h"
#include "foundation/numbers.h"
#include "journey/journey_map_service.h"

namespace quorvane {
namespace {

using JourneyMapService::GridPlace;

constexpr float kGap = 10;
constexpr Vec2 kStoneSize{74, 58};
/// The height of the middle of a stone's face.
constexpr float kFooting = 30;
constexpr float kCaptainScale = 0.9f;

constexpr float kRoadWidth = 30;
constexpr float kFootprintPitch = 10;
constexpr Color kRoad = Rgb(0xEBD49C), kRoadEdge = Rgb(0xC9A566);

/// Scenery for the rows that the road only crosses, at a share of the map's size.
struct Prop {
    Sprite picture;
    Vec2 at;
    Vec2 size;
};

constexpr Prop kProps[] = {
    {Art::kGrove, {0.58f, 0.215f}, {112, 78}},
    {Art::kPond, {0.74f, 0.49f}, {136, 62}},
    {Art::kGrove, {0.36f, 0.775f}, {110, 76}},
};

float HeaderHeight() { return ScreenHeight() / 800 * 50; }
float BarHeight() { return ScreenHeight() / 800 * 80; }

Place Strip(Vec2 edge, float offset, float height) {
    return {edge, {0, offset}, {-2 * kGap, height}, {1, 0}};
}

/// Keeps the top row on the grass, below the horizon, and the captain's head clear of the header.
float SkyHeight() { return 32 + (ScreenHeight() - 800) * 0.34f; }

Place MapPlace() {
    // On a screen 800 high the bar takes 80, the header 50, the sky 32 and the gaps 40, so the map
    // is 598 high and starts 100 from the bottom.
    return Strip(Anchor::kBottom, BarHeight() + 2 * kGap,
                 ScreenHeight() - 4 * kGap - HeaderHeight() - BarHeight() - SkyHeight());
}

Vec2 GridSizeIn(Vec2 area) {
    const Vec2 counts{JourneyMapService::kColumns, JourneyMapService::kRows};
    // There is one gap fewer than there are cells, so one is added before dividing: a height of
    // 598 gives (598 + 10) / 7 - 10, about 76.9, and seven of these with six gaps fill it again.
    return (area + Vec2{kGap, kGap}) / counts - Vec2{kGap, kGap};
}

/// Answers the icon.
Image& DrawGrid(Node& grid, MapGridType type) {
    const auto [icon, caption] = LookOf(type);
    grid.Add<Image>("ImgStone", {Anchor::kBottom, {}, kStoneSize}, Art::kMapStone, ImageFit::Stretch);
    const float side = type == MapGridType::NormalMonster ? 44 : type == MapGridType::BossMonster ? 66 : 52;
    // Added even when the sprite is empty, so that icons_ keeps one entry for each cell index.
    auto& imgIcon = grid.Add<Image>("ImgIcon", {Anchor::kBottom, {0, 18}, {side, side}}, icon);
    // Without an icon, as at the start, the caption moves up onto the stone: 20 high and placed at
    // 20, it is centred on the footing at 30.
    grid.Add<Label>("TxtName", {Anchor::kBottom, {0, icon ? 2 : kFooting - 10}, {kStoneSize.x, 20}},
                    icon ? Style::kOutlined.Sized(14) : Style::kOnParchment.Sized(16), std::string(caption));
    return imgIcon;
}

Label& AddScoreLine(Node& header, std::string name, float y, const TextStyle& style) {
    return header.Add<Label>(std::move(name), {Anchor::kLeft, {18, y}, {110, 21}}, style.Left().OneLine());
}

Label& AddScoreCounter(Node& header, std::string_view name, float x, Sprite icon) {
    const Place place{Anchor::kRight, {x, 0}, {128, 30}};
    Label& label = header.Add<Counter>(fmt::format("Img{}", name), place, icon).label;
    label.name = fmt::format("Txt{}", name);
    return label;
}

/// Hangs a caption over a button's lower edge.
template <class T>
T& Captioned(T& button, std::string caption) {
    button.template Add<Label>("TxtName", {Anchor::kBottom, {0, -9}, {70, 18}},
                               Style::kOutlined.Sized(14).OneLine(), std::move(caption));
    return button;
}

Button& AddBarButton(Node& bar, std::string name, float x, Sprite glyph, Tone tone) {
    return bar.Add<Button>(std::move(name), {Anchor::kRight, {x, 4}, {50, 52}}, glyph, tone);
}

}  // namespace

GridLook LookOf(MapGridType type) {
    // There is no default, so a compiler can warn when a kind is added without a look. Blank
    // leaves the switch and gets the look of the start.
    switch (type) {
        case MapGridType::NormalMonster: return {VarsManager::NormalMonster, ""};
        case MapGridType::EliteMonster: return {VarsManager::EliteMonster, "精英"};
        case MapGridType::BossMonster: return {VarsManager::BossMonster, "首领"};
        case MapGridType::Rebirth: return {VarsManager::Rebirth, "恢复"};
        case MapGridType::RuneShop: return {VarsManager::Alchemist, "符文"};
        case MapGridType::Trainer: return {VarsManager::Trainer, "训练"};
        case MapGridType::BranchRoad: return {VarsManager::BranchRoad, "岔路"};
        case MapGridType::Tavern: return {VarsManager::Tavern, "酒馆"};
        case MapGridType::Town: return {VarsManager::Town, "城镇"};
        case MapGridType::JourneyEvent: return {VarsManager::JourneyEvent, "事件"};
        case MapGridType::Blank: break;
    }
    return {{}, "起点"};
}

JourneyMap::JourneyMap(NodeInit init)
    : Node(std::move(init)),
      captain(Add<Image>("Captain", {.anchor = Anchor::kBottomLeft}, Sprite{}, ImageFit::Natural)),
      gridSize_(GridSizeIn(Size())),
      scenery_(Add("Scenery", Fill())),
      mapMask_(Add("MapMask", Fill())) {
    captain.scale = {kCaptainScale, kCaptainScale};
    // The captain is declared first and so becomes the first child; the order lifts it over the
    // scenery and the cells, which are added later.
    captain.SetOrder(1);
    for (int index = 0; index < JourneyMapService::kLastGrid; ++index) {
        AddRoad(FootingOf(index), FootingOf(index + 1));
    }
    for (const Prop& prop : kProps) {
        scenery_.Add<Image>("ImgProp", {prop.at, {}, prop.size, {}, Anchor::kCenter}, prop.picture);
    }
}

void JourneyMap::GenerateNewMapGrids() {
    CommonUtil::RemoveAllChildren(mapMask_);
    // These point to icons in the cells just removed, so they are dropped before the new ones are
    // collected in index order.
    icons_.clear();
    for (int index = 0; index < JourneyMapService::kGridCount; ++index) {
        const Place place{Anchor::kBottomLeft, CornerOf(GridPlace(index)), gridSize_};
        Node& grid = mapMask_.Add(fmt::format("Grid{}", index), place);
        icons_.push_back(&DrawGrid(grid, JourneyMapService::GetMapGridType(index)));
    }
}

void JourneyMap::HideIconUnderCaptain() const {
    for (int index = 0; index < std::ssize(icons_); ++index) {
        // Squares are compared to spare the root: an icon is hidden while the captain is within 30
        // of its footing, and shown again once he is farther off.
        icons_[index]->SetActive((captain.position - FootingOf(index)).SquaredLength() > kFooting * kFooting);
    }
}

Vec2 JourneyMap::FootingOf(int index) const {
    return CornerOf(GridPlace(index)) + Vec2{gridSize_.x / 2, kFooting};
}

Vec2 JourneyMap::CornerOf(Cell place) const {
    return (gridSize_ + Vec2{kGap, kGap}) * Vec2{static_cast<float>(place.x), static_cast<float>(place.y)};
}

void JourneyMap::AddRoad(Vec2 from, Vec2 to) {
    const Vec2 span{std::abs(to.x - from.x), std::abs(to.y - from.y)};
    // Neighbouring cells share a row or a column, so one part of the span is 0, the sum is the
    // length, and the division gives a unit vector: a step of 87 upwards has along {0, 1} and
    // across {1, 0}. Diagonal or equal ends would break this.
    const float length = span.x + span.y;
    const Vec2 along = span / length;
    const Vec2 across{along.y, along.x};
    auto& road = scenery_.Add<Solid>(
        "Road", {Anchor::kBottomLeft, (from + to) / 2, span + across * kRoadWidth, {}, Anchor::kCenter},
        kRoadEdge);
    // Inset only across the road: the edge shows along both sides but not at the ends, where the
    // next stretch joins.
    road.Add<Solid>("Surface", Fill(2 * across.x, 2 * across.y), kRoad);
    // Counted both ways from the middle: a length of 87 gives 4.35, cut to 4, so nine footprints
    // lie from -40 to 40.
    const int reach = Truncate(length / 2 / kFootprintPitch);
    for (int step = -reach; step <= reach; ++step) {
        road.Add<Solid>("Footprint",
                        {.position = along * (static_cast<float>(step) * kFootprintPitch), .size = {3, 3}},
                        kRoadEdge);
    }
}

// Members are initialised in the order of their declaration, which here is also the order of the
// screen's children: the shade comes after the map and before the header and the bar, so it covers
// the map alone. Labels and buttons need their strip built first.
JourneyView::JourneyView(Node& screen)
    : journeyMap(screen.Add<JourneyMap>("JourneyMap", MapPlace())),
      shade(screen.Add<Solid>("Shade", Fill(), Palette::kDim)),
      scoreRecord(screen.Add<Image>("ScoreRecord", Strip(Anchor::kTop, -kGap, HeaderHeight()), Art::kPlank)),
      txtLevel(AddScoreLine(scoreRecord, "TxtLevel", 10, Style::kOutlined.Sized(16).Colored(Palette::kGold))),
      txtDifficulty(AddScoreLine(scoreRecord, "TxtDifficulty", -9, Style::kOutlined.Sized(14))),
      txtGold(AddScoreCounter(scoreRecord, "Gold", -166, VarsManager::Gold)),
      txtMap(AddScoreCounter(scoreRecord, "Map", -18, Glyph::kMap)),
      functions(screen.Add<Image>("Functions", Strip(Anchor::kBottom, kGap, BarHeight()), Art::kPlank)),
      btnTeamDetail(
          Captioned(functions.Add<Portrait>("BtnTeamDetail", {Anchor::kLeft, {18, 3}, {60, 60}}), "队伍")),
      imgRedDot(AddRedDot(btnTeamDetail)),
      btnRollDice(functions.Add<Button>("BtnRollDice", {.position = {0, 2}, .size = {88, 88}},
                                        VarsManager::Dices[VarsManager::Dices.count - 1], Tone::Primary)),
      btnOpenBox(
          Captioned(AddBarButton(functions, "BtnOpenBox", -78, Glyph::kChest, Tone::Secondary), "宝箱")),
      btnReturn(Captioned(AddBarButton(functions, "BtnReturn", -18, Glyph::kExit, Tone::Danger), "营地")) {
    imgRedDot.name = "ImgRedDot";
    btnRollDice.glyph.size = {68, 68};
}

}  // namespace quorvane
