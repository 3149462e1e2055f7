/// Chooses the three heroes and the difficulty of a new journey, and starts it.
#include <fmt/format.h>

#include "camp/camp_screen.h"
#include "camp/hero_slot.h"
#include "engine/host.h"
#include "foundation/catalogues.h"
#include "foundation/event_center.h"
#include "foundation/feedback.h"
#include "foundation/tweens.h"
#include "gamedata/team_service.h"

namespace quorvane {
namespace {

// Entries in the difficulty list, whether unlocked or not.
constexpr int kDifficulties = 10;
// Height kept free above the slots for the title and the difficulty; the strip below does the same
// for the start button.
constexpr float kTitleStrip = 104;
constexpr float kStartStrip = 104;
constexpr const char* kHowToChoose = "点击绿圈选择出战英雄";

struct JourneyStartView {
    explicit JourneyStartView(Panel& panel)
        : dropdownLevel(
              panel.Add<Dropdown>("DropdownLevel", {Anchor::kTop, {56, -48}, {130, 40}}, Skin::kDropdown)),
          slots(HeroSlot::AddAll(
              panel.Add("AreaSelect",
                        {Anchor::kTop, {0, -kTitleStrip}, {-44, -kTitleStrip - kStartStrip}, {1, 1}}),
              {"BtnCancel", "取消", Tone::Danger})),
          btnStart(panel.Add<Button>("BtnStart", {Anchor::kBottom, {0, 30}, {190, 60}}, "出发", Tone::Primary,
                                     Glyph::kSwords)),
          btnClose(panel.AddCloseButton()) {
        panel.Add<Label>("TxtSelectLevel", {Anchor::kTop, {-68, -48}, {100, 40}},
                         Style::kOnParchment.Sized(20), "选择难度");
        for (HeroSlot* slot : slots) {
            slot->txtEmpty.text = kHowToChoose;
            // The empty portrait flashes to invite a click. FillImgSelect switches the effect on
            // and off.
            FlashController& flash = slot->imgPortrait.face.Attach<FlashController>();
            flash.alphaRange = 1;
            flash.flickerSpeed = 2;
        }
    }

    Dropdown& dropdownLevel;
    std::array<HeroSlot*, HeroSlot::kCount> slots;
    Button& btnStart;
    Button& btnClose;
};

// Holds the choice of heroes as names, one for each slot, and looks the figures up whenever they
// are needed. The array is shared with the selection panel, so both work on the same choice.
class JourneyStartPanelController final : public Component {
public:
    JourneyStartPanelController(Node& node, Panel& panel) : Component(node), view_(panel) {
        view_.btnClose.onClick = [&node] { node.Hide(); };
        view_.btnStart.onClick = [this] { StartJourney(); };
        view_.dropdownLevel.onValueChanged = [this](int val) { ValidateLevel(val); };
        for (int index = 0; index < HeroSlot::kCount; ++index) {
            HeroSlot& slot = *view_.slots.at(index);
            slot.imgPortrait.onClick = [this, index] {
                // Hands over the slot's index and the shared array itself. The selected name must
                // be in the array before FigureSelected is sent, because FillImgSelect reads it
                // from there.
                EventCenter::Broadcast(EventDefine::OpenSelectFigurePanel, index, selectedFigures_);
            };
            slot.btnDetail.onClick = [this, index] { OpenFigureDetail(index); };
            slot.btnAction.onClick = [this, index] { CancelFigure(index); };
        }
        EventCenter::AddListener(EventDefine::OpenJourneyStartPanel, this,
                                 &JourneyStartPanelController::OpenPanel);
        EventCenter::AddListener(EventDefine::FigureSelected, this,
                                 &JourneyStartPanelController::FillImgSelect);
    }

private:
    static GameDataHolder& Account() { return GameDataHolder::GetInstance(); }

    // Null for a slot without a hero; the callers test for it.
    [[nodiscard]] std::shared_ptr<Figure> HeroIn(int index) const {
        return Account().GetFigureByName(selectedFigures_->at(index));
    }

    // The names in slot order without the gaps: if the middle slot was cancelled, the first and
    // the third remain.
    [[nodiscard]] std::vector<std::string> ChosenNames() const {
        std::vector<std::string> names(selectedFigures_->begin(), selectedFigures_->end());
        std::erase(names, "");
        return names;
    }

    // Rebuilds the list of difficulties and redraws the slots. The heroes chosen earlier are kept,
    // since nothing here resets the array.
    void OpenPanel() const {
        GetNode().Show();
        std::vector<std::string> options;
        for (int level = 1; level <= kDifficulties; ++level) {
            // One step beyond the best result is open: with a best level of 3, difficulties 1 to 4
            // are open and 5 to 10 are grey.
            const bool open = level <= Account().maxJourneyLevel + 1;
            options.push_back(open ? fmt::format("难度{}", level)
                                   : fmt::format("<color=grey>难度{}</color>", level));
        }
        view_.dropdownLevel.SetOptions(std::move(options));
        // The list counts from 0, so the best level is itself the index of the hardest open
        // difficulty: 3 selects the entry for difficulty 4.
        view_.dropdownLevel.SetValue(Account().maxJourneyLevel);
        for (int index = 0; index < HeroSlot::kCount; ++index) FillImgSelect(index);
    }

    // Redraws one slot from the shared array, for a new hero, a cancelled one or a reopened panel.
    void FillImgSelect(int index) const {
        HeroSlot& slot = *view_.slots.at(index);
        Image& face = slot.imgPortrait.face;
        const std::shared_ptr<Figure> hero = HeroIn(index);
        face.GetComponent<FlashController>()->enabled = hero == nullptr;
        // Resets the tint that the flashing may have left, or a hero could appear half
        // transparent.
        face.color = {};
        if (hero) return slot.Set(*hero, hero->figureProperty);
        slot.Clear();
        // Has to follow Clear, which sets the portrait to an empty picture.
        face.sprite = VarsManager::RuneBlank;
    }

    // Grey entries can still be clicked, so a locked one is turned back here. With a best level of
    // 3, index 4 is refused and 3 is selected again. Should that selection be reported as a change
    // in turn, the first test ends it.
    void ValidateLevel(int val) const {
        const int best = Account().maxJourneyLevel;
        if (val <= best) return;
        ShowTip(fmt::format("目前最大可选难度为{}，通过冒险可解锁更高难度", best + 1));
        view_.dropdownLevel.SetValue(best);
    }

    void OpenFigureDetail(int index) const {
        const std::shared_ptr<Figure> hero = HeroIn(index);
        if (!hero) return ShowTip(kHowToChoose);
        // The `false` hides the level-up button, as the hero is shown for information here.
        EventCenter::Broadcast(EventDefine::OpenFigureDetail, hero, false);
    }

    void CancelFigure(int index) const {
        selectedFigures_->at(index).clear();
        FillImgSelect(index);
    }

    // The checks run from the most serious down, and the first that applies is the one shown: a
    // party of two without a tank gets the warning about its size alone. An empty party is
    // refused, the other cases can be confirmed.
    void StartJourney() const {
        const std::vector<std::string> names = ChosenNames();
        const auto has = [&names](Profession profession) {
            return std::ranges::any_of(names, [=](const std::string& name) {
                return Account().RequireFigure(name).profession == profession;
            });
        };
        // Captures `this` and not the local names, because the confirmation may come after this
        // method has returned; DoStartLevel collects the names again.
        const auto start = [this] { DoStartLevel(); };
        if (names.empty()) return ShowTip("请选择出战英雄");
        if (names.size() < selectedFigures_->size()) return Confirm("出战队伍未满，确认出发？", start);
        if (!has(Profession::Tank)) return Confirm("没有坦克，确认出发？", start);
        if (!has(Profession::Priest)) return Confirm("没有治疗，确认出发？", start);
        start();
    }

    void DoStartLevel() const {
        // The journey is set up before the event is sent, so that listeners of GenerateNewMap find
        // it ready. The 1 turns the list's index into a difficulty.
        TeamService::StartNewJourney(view_.dropdownLevel.Value() + 1, ChosenNames());
        EventCenter::Broadcast(EventDefine::GenerateNewMap, NewJourneyType::NewJourney);
        GetNode().Hide();
    }

    JourneyStartView view_;
    std::shared_ptr<ChosenFigureNames> selectedFigures_ = std::make_shared<ChosenFigureNames>();
};

}  // namespace

void AddJourneyStartPanel(Node& parent) {
    // Two thirds of the screen, with the third rounded down first so that the height is a whole
    // number: 800 gives 266 * 2 = 532.
    auto& popup = parent.Add<Popup>("JourneyStartPanel", Fill(),
                                    Vec2{400, std::floor(ScreenHeight() / 3) * 2}, "出战队伍");
    popup.Attach<JourneyStartPanelController>(popup.panel);
}

}  // namespace quorvane
