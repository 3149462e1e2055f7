/// The camp: the account's diamonds, the roster, and the ways to everything else.
#include <fmt/format.h>

#include "camp/camp_screen.h"
#include "camp/level_price.h"
#include "engine/host.h"
#include "engine/log.h"
#include "foundation/catalogues.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "gamedata/game_data_holder.h"
#include "gamedata/journey_data_holder.h"
#include "gamedata/records/storage.h"
#include "look/shared_screens.h"
#include "sheets/grid.h"

namespace quorvane {
namespace {

constexpr float kWidth = kScreenWidth - 20;
// Sixteen places, which is also the largest number of heroes the camp can show.
constexpr Grid kRoster{.columns = 4, .rows = 4, .gap = {2, 0}};

float HeaderHeight() { return ScreenHeight() / 20; }
// Two thirds of the height left under the header and the square roster, less a margin of 30. With
// a height of 800 and a `kWidth` of 400 that is (800 - 40 - 400 - 30) * 2 / 3 = 220.
float ButtonAreaHeight() { return (ScreenHeight() - HeaderHeight() - kWidth - 30) * 2 / 3; }

// One place in the roster. It is created once and refilled at each refresh, so FillFigure has to
// set whatever depends on the hero.
class FigureSlot final : public Image {
public:
    explicit FigureSlot(NodeInit init)
        : Image(std::move(init), Art::kCard),
          portrait_(Add<Portrait>("Sprite", {.position = {0, 17}, .size = {62, 62}})),
          level_(Add<Badge>("TxtLevel", {Anchor::kTopLeft, {0, 0}, {46, 20}})),
          name_(Add<Label>("TxtName", {.position = {0, -23}, .size = {98, 16}},
                           Style::kOnParchment.Sized(14).OneLine())),
          fragments_(Add<Bar>("BarTotal", {.position = {0, -39}, .size = {88, 15}}, Palette::kSky)),
          redDot_(AddRedDot(*this)) {
        redDot_.position = {-5, -5};
    }

    void FillFigure(const std::shared_ptr<Figure>& figure) {
        // A null figure hides the place, which is how an empty end of the roster disappears.
        SetActive(figure != nullptr);
        if (!figure) return;
        level_.label.text = fmt::format("Lv.{}", figure->level);
        portrait_.Set(figure->fsp.portrait, figure->profession);
        name_.text = NameAndProfession(*figure);
        // The bar and the red dot come from the same price, so the dot is lit just when the hero's
        // next level can be paid for as the price judges it.
        const LevelPrice price = LevelPrice::OfHero(*figure);
        price.ShowOn(fragments_);
        redDot_.SetActive(price.IsMet());
        // The `true` asks the sheet to offer the level-up button; the journey's start panel sends
        // false here.
        onClick = [figure] { EventCenter::Broadcast(EventDefine::OpenFigureDetail, figure, true); };
    }

private:
    Portrait& portrait_;
    Badge& level_;
    Label& name_;
    Bar& fragments_;
    Image& redDot_;
};

/// The rows count from the bottom.
Button& AddMenuButton(Node& panel, const char* name, float row, const char* caption, Tone tone,
                      Sprite glyph) {
    // The three rows are a third of the area apart. With an area of 240, rows 0, 1 and 2 lie at
    // 70, 150 and 230, and a button is about 53 high. Below an area of 234 the minimum height of
    // 52 takes over, while the rows go on moving closer together.
    const float area = ButtonAreaHeight();
    const Place place{
        Anchor::kBottom, {0, area / 4 + 10 + row * area / 3}, {kWidth / 2, std::max(area * 2 / 9, 52.0f)}};
    return panel.Add<Button>(name, place, caption, tone, glyph);
}

struct CampView {
    explicit CampView(Node& panel)
        : diamonds(panel.Add<Counter>("TxtDiamond", {Anchor::kTopLeft, {16, -12}, {kWidth / 3, 36}},
                                      VarsManager::Diamond)),
          btnConfig(
              panel.Add<Button>("BtnConfig", {Anchor::kTopRight, {-10, -6}, {50, 50}}, Glyph::kSettings)),
          btnTeamUpdate(
              AddMenuButton(panel, "BtnTeamUpdate", 2, "团队升级", Tone::Secondary, Glyph::kUpgrade)),
          btnDaily(AddMenuButton(panel, "BtnDaily", 1, "每日宝箱", Tone::Secondary, Glyph::kChest)),
          btnJourney(AddMenuButton(panel, "BtnJourney", 0, "", Tone::Primary, Glyph::kSwords)),
          btnMall(panel.Add<Button>("BtnMall", {Anchor::kBottomRight, {-24, 34}, {60, 62}}, Glyph::kShop,
                                    Tone::Danger)) {
        btnMall.Add<Label>("TxtMall", {Anchor::kBottom, {0, -18}, {60, 24}}, Style::kOutlined.Sized(18),
                           "商城");
        Node& area = panel.Add("AreaFigures", {Anchor::kTop, {0, -20 - HeaderHeight()}, {kWidth, kWidth}});
        // The places are made once, in roster order; RefreshPanel matches them to the heroes by
        // index.
        for (int i = 0; i < kRoster.columns * kRoster.rows; ++i) {
            slots.push_back(
                &area.Add<FigureSlot>(fmt::format("Figure{}", i), kRoster.CellPlace(area.Size(), i)));
        }
        // Two heroes keep watch beside the buttons, each turned toward them.
        const float feet = ButtonAreaHeight() * 0.7f;
        panel.Add<Image>("ImgGuard", {Anchor::kBottom, {-180, feet}}, SkinsManager::SkinsXuanting[32],
                         ImageFit::Natural);
        panel.Add<Image>("ImgGuard", {Anchor::kBottom, {180, feet}}, SkinsManager::SkinsRuoxi[16],
                         ImageFit::Natural);
    }

    Counter& diamonds;
    Button& btnConfig;
    Button& btnTeamUpdate;
    Button& btnDaily;
    Button& btnJourney;
    Button& btnMall;
    std::vector<FigureSlot*> slots;
};

// Keeps the camp in step with the panels opened from it. The buttons broadcast an event and know
// nothing of the panel that answers, and the closing events of those panels lead back to
// RefreshPanel.
class GamePanelController final : public Component {
public:
    explicit GamePanelController(Node& node) : Component(node), view_(node) {
        view_.btnTeamUpdate.onClick = [] { EventCenter::Broadcast(EventDefine::OpenLevelUpPanel, nullptr); };
        view_.btnDaily.onClick = [] { EventCenter::Broadcast(EventDefine::OpenBoxPanel); };
        view_.btnMall.onClick = [] { EventCenter::Broadcast(EventDefine::OpenMallPanel); };
        view_.btnConfig.onClick = [] { EventCenter::Broadcast(EventDefine::OpenConfigPanel); };
        view_.btnJourney.onClick = [this] { StartJourney(); };
        EventCenter::AddListener(EventDefine::OpenGamePanel, this, &GamePanelController::OpenPanel);
        EventCenter::AddListener(EventDefine::GenerateNewMap, this, &GamePanelController::ClosePanel);
        // While these panels are open the diamonds, the heroes or their fragments may change, and
        // the camp behind them holds copies in its widgets. A new panel that changes the account
        // needs its closing event in this list.
        for (const Event<> closed : {EventDefine::CloseFigureDetail, EventDefine::CloseBoxPanel,
                                     EventDefine::CloseMallPanel, EventDefine::CloseLevelUpPanel}) {
            EventCenter::AddListener(closed, this, &GamePanelController::RefreshPanel);
        }
        node.Hide();
    }

private:
    /// An unreadable record counts as no journey. It stays on disk until a new journey replaces it.
    static bool LoadPendingJourney() {
        try {
            // A journey already in memory counts first, and the file is then not read, so the
            // progress in memory is not overwritten by an older record.
            return JourneyDataHolder::GetInstance().maxMap > 0 || Storage::LoadJourneyJsonFromFile();
        } catch (const RecordError& error) {
            LogException(error);
            ShowTip("冒险存档无法读取，请开始新的冒险");
            // The caller then offers a new adventure, so a damaged record does not keep the player
            // from playing.
            return false;
        }
    }

    // Shows the camp and decides between a new and a pending journey. `newJourney_` is settled
    // here and used later by StartJourney, so that the button does what its caption says.
    void OpenPanel() {
        GetNode().Show();
        SetBackdrop(VarsManager::Village);
        PlayMusic(MusicType::Camp);
        newJourney_ = !LoadPendingJourney();
        view_.btnJourney.SetCaption(newJourney_ ? "新的冒险" : "继续冒险");
        RefreshPanel();
    }

    void RefreshPanel() const {
        const GameDataHolder& account = GameDataHolder::GetInstance();
        view_.diamonds.label.text = fmt::format("x {}", account.diamond);
        std::vector<std::shared_ptr<Figure>> figures = account.GetAvailableFigures();
        // Fits the list to the places: missing heroes become null pointers, which hide their
        // places, and those beyond the last place are cut off. With 5 heroes, 11 places are
        // hidden.
        figures.resize(view_.slots.size());
        for (std::size_t i = 0; i < figures.size(); ++i) view_.slots[i]->FillFigure(figures[i]);
    }

    // A new journey first goes through the choice of heroes and difficulty, while a pending one
    // goes straight to the map.
    void StartJourney() const {
        if (newJourney_) return EventCenter::Broadcast(EventDefine::OpenJourneyStartPanel);
        EventCenter::Broadcast(EventDefine::GenerateNewMap, NewJourneyType::LoadMap);
    }

    // Runs for both kinds of journey, as the start panel broadcasts the same event once the heroes
    // are chosen.
    void ClosePanel(NewJourneyType /*type*/) const {
        GetNode().Hide();
        SetBackdrop(VarsManager::Grassland);
    }

    CampView view_;
    // Set anew by OpenPanel each time the camp opens.
    bool newJourney_ = true;
};

}  // namespace

void AddGamePanel(Node& parent) { parent.Add("GamePanel", Fill()).Attach<GamePanelController>(); }

}  // namespace quorvane
