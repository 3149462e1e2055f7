/*
 * Draws one unit as three groups of objects on separate layers of the board: the figure, the gauge
 * with bars and buffs, and the canvas for rising texts and icons. The figure's position is the
 * master, and FollowFigure copies it to the other two, so Place, Carry or Refresh must run before
 * a move shows on all three. InitBar colours the bars and SetBarValue fills them. Rising objects
 * and the death smoke remove themselves when their time is up.
 */
#include "battle/character_view.h"

#include <fmt/format.h>

#include "battle/battle_layout.h"
#include "battle/board_view.h"
#include "engine/log.h"
#include "foundation/catalogues.h"
#include "foundation/common_util.h"
#include "foundation/numbers.h"
#include "foundation/tweens.h"
#include "look/widgets.h"

namespace quorvane {
namespace {

constexpr Color kShield = Rgb(0xE4E9F0);

// All from the middle of the unit's cell.
constexpr Vec2 kFeet{0, -15};
constexpr Vec2 kGrabSize{70, 92};
constexpr Place kLifeBar{.position = {0, -26}, .size = {72, 16}};
constexpr Place kEnergyBar{.position = {0, -39}, .size = {72, 13}};
constexpr float kBuffSide = 17;
constexpr std::size_t kBuffsShown = 3;

constexpr float kSlotScale = 0.55f;
constexpr float kRiseTime = 0.6f;
constexpr float kBlinkTime = 0.3f;
constexpr int kBlinkFades = 4;

/// Plays a puff of smoke, and removes it after a second.
class DeathEffectController final : public Component {
public:
    DeathEffectController(Node& node, Image& image) : Component(node), image_(image) {}

    void Update(float deltaTime) override {
        time_ += deltaTime;
        // Leaving here keeps the frame index in range: past this line `time_` is below 1, so with
        // 8 frames 0.5 gives frame 4 and 0.99 gives frame 7.
        if (time_ >= 1) return GetNode().Destroy();
        image_.sprite = VarsManager::deathEffect[Truncate(time_ * VarsManager::deathEffect.count)];
    }

private:
    Image& image_;
    float time_ = 0;
};

// Figure, gauge, canvas and smoke share this anchor and pivot, which lets one's position be copied
// to another unchanged.
Place AtPoint(Vec2 size = {}) {
    return {.anchor = Anchor::kBottomLeft, .size = size, .pivot = Anchor::kCenter};
}

Bar& AddBar(Node& gauge, std::string name, const Place& place, std::string labelName) {
    Bar& bar = gauge.Add<Bar>(std::move(name), place, Color{});
    bar.label.name = std::move(labelName);
    bar.label.size = bar.label.stretch = {};
    bar.label.style.size = kSmallestText;
    // At the smallest size only the narrower figure font keeps seven digits a side within the cell.
    bar.label.style.font = Font::Number;
    return bar;
}

float Ratio(int value, int whole) { return static_cast<float>(value) / static_cast<float>(whole); }

float FontSize(CharacterView::Emphasis emphasis) {
    constexpr float kPlain = 26;
    switch (emphasis) {
        case CharacterView::Emphasis::Miss: return kPlain * 0.8f;
        case CharacterView::Emphasis::Critical: return kPlain * 2;
        default: return kPlain;
    }
}

void RiseAndVanish(Node& object, float height) {
    AnimationPlayerController::DoAnchorMove(object, object.position + Vec2{0, height}, kRiseTime,
                                            [&object] { object.Destroy(); });
}

// Each fade starts the next: 4 fades to 0, 3 to 1, 2 to 0, 1 to 1, and 0 stops. An odd count would
// also end visible, but its first fade would change nothing.
void Blink(Image& body, int fadesLeft) {
    if (fadesLeft == 0) return;
    const float alpha = fadesLeft % 2 == 0 ? 0 : 1;
    AnimationPlayerController::DoFade(body, alpha, kBlinkTime,
                                      [&body, fadesLeft] { Blink(body, fadesLeft - 1); });
}

}  // namespace

// Members are initialised in the order of their declaration in the class, and later ones use
// earlier ones: the shield bar needs the life bar, which needs the gauge. Keep that order when
// moving fields.
CharacterView::CharacterView(BoardView& board, int id, Sprite image, Color tint)
    : board_(board),
      figure_(board.figures.Add(fmt::format("Unit{}", id), AtPoint(kGrabSize))),
      turnMark_(figure_.Add<Image>("ImgTurnMark", {.position = kFeet, .size = {84, 40}}, Art::kTurnMark)),
      body_(figure_.Add<Image>("ImgBody", {.position = kFeet}, image, ImageFit::Natural)),
      gauge_(board.gauges.Add(fmt::format("Gauge{}", id), AtPoint())),
      energyBar_(AddBar(gauge_, "EnergyBar", kEnergyBar, "TxtEnergy")),
      lifeBar_(AddBar(gauge_, "LifeBar", kLifeBar, "TxtLife")),
      shieldBar_(lifeBar_.Add<Image>("ShieldBar", {Anchor::kLeft, lifeBar_.fill.position}, Art::kBarFill)),
      buffLine_(lifeBar_.Add("BuffLine", {Anchor::kTopLeft, {0, 3}})),
      floating_(board.effects.Add(fmt::format("Canvas{}", id), AtPoint())),
      floatingIcons_(floating_.Add("Icons", {})),
      floatingTexts_(floating_.Add("Texts", {})) {
    body_.color = tint;
    body_.scale = Vec2{1, 1} * BattleLayout::FigureScale();
    // The numbers ride high, so that the end of the fill shows under them.
    lifeBar_.label.position.y = 4;
    // The shield lies behind the hit points, and so extends them.
    shieldBar_.color = kShield;
    shieldBar_.SetOrder(-1);
    turnMark_.Hide();
}

void CharacterView::Destroy() {
    // The three groups have different parents, so removing the figure alone would leave its bars
    // and numbers behind.
    for (Node* part : {&figure_, &gauge_, &floating_}) CommonUtil::DestroyGameObject(part);
}

std::function<void(Sprite)> CharacterView::Renderer() const {
    // Holds a handle instead of `this`, and tests it on each call, so a frame that comes after the
    // body has gone is dropped.
    return [body = Handle<Image>(body_)](Sprite frame) {
        if (body) body->sprite = frame;
    };
}

void CharacterView::Place(Vec2 point, bool onPrepareSlot) {
    // A slot figure grows with the screen: 0.55 at the minimum height, 0.825 at one and a half
    // times that. The floating canvas keeps its own scale.
    const float scale = onPrepareSlot ? kSlotScale * ScreenHeight() / kMinScreenHeight : 1;
    figure_.scale = gauge_.scale = {scale, scale};
    lifeBar_.label.SetActive(!onPrepareSlot);
    energyBar_.label.SetActive(!onPrepareSlot);
    figure_.SetWorldPosition(point);
    carried_ = false;
    FollowFigure();
}

void CharacterView::Carry(Vec2 point) {
    Place(point, false);
    // Must follow Place, which clears the flag. The raised order takes effect at the next
    // FollowFigure.
    carried_ = true;
}

void CharacterView::StopTakingPointer() { figure_.onPress = figure_.onDrag = figure_.onRelease = nullptr; }

void CharacterView::Refresh(bool acting) {
    if (turnMark_.IsActive() != acting) turnMark_.SetActive(acting);
    FollowFigure();
}

void CharacterView::FollowFigure() {
    gauge_.position = floating_.position = figure_.position;
    // Lower figures cover higher ones: y = 100 gives order -100, which beats -300 at y = 300. A
    // carried figure's 1 tops them all as long as positions are not negative.
    figure_.SetOrder(carried_ ? 1 : -Truncate(figure_.position.y));
}

void CharacterView::InitBar(bool isEnemy, EnergyType energyType) {
    lifeBar_.fill.color = isEnemy ? Palette::kEnemyLife : Palette::kAllyLife;
    energyBar_.fill.color = Palette::Of(energyType);
}

void CharacterView::SetBarValue(int maxHp, int curHp, int curShield, int maxEnergy, int curEnergy) {
    if (maxEnergy < 1 || maxHp <= 0) return Log("参数错误");
    const int total = curHp + curShield;
    // The bar stands for whichever is larger, so no ratio exceeds 1. With 80 of 100 hit points and
    // a shield of 40, the span is 120: the life fill ends at 2/3, the shield behind it at the full
    // width, and the label reads "120/100".
    const int span = std::max(maxHp, total);
    lifeBar_.SetRatio(Ratio(curHp, span));
    lifeBar_.label.text = fmt::format("{}/{}", total, maxHp);
    shieldBar_.size = lifeBar_.FillSize(curShield > 0 ? Ratio(total, span) : 0);
    energyBar_.SetCount(curEnergy, maxEnergy);
}

void CharacterView::SetBuffIcons(std::span<const Sprite> icons) {
    CommonUtil::RemoveAllChildren(buffLine_);
    float left = 0;
    for (const Sprite icon : icons.first(std::min(icons.size(), kBuffsShown))) {
        buffLine_.Add<Image>("BuffIcon", {Anchor::kBottomLeft, {left, 0}, {kBuffSide, kBuffSide}}, icon);
        left += kBuffSide;
    }
}

void CharacterView::FloatText(std::string text, Emphasis emphasis) {
    const TextStyle style = Style::kFloatingNumber.Sized(FontSize(emphasis));
    RiseAndVanish(floatingTexts_.Add<Label>("StatusChange", {.position = {0, 22}}, style, std::move(text)),
                  48);
}

// Counts texts only, which is why icons have a parent of their own. A text stays a child until its
// rise ends.
bool CharacterView::HasFloatingText() const { return !floatingTexts_.Children().empty(); }

void CharacterView::FloatIcon(Sprite icon) {
    RiseAndVanish(floatingIcons_.Add<Image>("BuffNew", {.size = {34, 34}}, icon), 48);
}

void CharacterView::ShowJuXiangAnimation() { Blink(body_, kBlinkFades); }

void CharacterView::LeaveDeathEffect() {
    // Belongs to the effects layer, not to this unit's canvas, so it outlasts Destroy. It reads
    // the figure's position and must therefore be made before that call.
    Image& smoke = board_.effects.Add<Image>("DeathEffect", AtPoint({104, 104}), VarsManager::deathEffect[0]);
    smoke.position = figure_.position + Vec2{0, 14};
    smoke.Attach<DeathEffectController>(smoke);
}

}  // namespace quorvane
