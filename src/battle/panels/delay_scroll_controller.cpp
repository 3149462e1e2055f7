/*
 * Runs the turn-order bar as a small state machine. A NextTurn message takes phase_ from Turn
 * through ShowAdded, MovePortraits and ShowAlign back to Turn: LateUpdate ends the timed phases,
 * while Slide chains the remove, move and add steps between them. The order itself lives in
 * BattleProcessService; portraits_ mirrors it by unit id and catches up with it during
 * MovePortraits. Clicks on portraits and selections on the battleground meet in ClickPortrait.
 */
#include "battle/panels/delay_scroll_controller.h"

#include <fmt/format.h>

#include "battle/battle_process_service.h"
#include "battle/character_controller.h"
#include "battle/grid_service.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/event_center.h"
#include "foundation/message_queue.h"
#include "foundation/tweens.h"

namespace quorvane {
namespace {

constexpr float kSlideTime = 0.5f;
/// How long changed delays stay on show.
constexpr float kShowTime = 0.5f;
constexpr float kWheelStep = 60;

BattleProcessService& Order() { return BattleProcessService::GetInstance(); }

// A negative delay is the sign that the unit is no longer in the order.
bool HasLeftOrder(int id) { return Order().GetDelayValue(id) < 0; }

Color BackgroundOf(int id) {
    const CharacterPtr unit = BattleDataHolder::GetActiveCharacterById(id);
    return unit && unit->isEnemy ? GridService::ColorOf(DrawColorType::Enemy) : kTransparent;
}

}  // namespace

DelayScrollController::DelayScrollController(Node& node, const DelayScrollView& view)
    : Component(node), view_(view) {
    EventCenter::AddListener(EventDefine::InitDelayScroll, this, &DelayScrollController::InitData);
    EventCenter::AddListener(EventDefine::StopDelayScroll, this, &DelayScrollController::StopDelayScroll);
    node.onPress = [this](Vec2 point) { draggedAt_ = point.x; };
    // Each drag scrolls by the distance since the last event: pressed at 300, then dragged to 320
    // and 335, the bar is asked to move by 20 and by 15.
    node.onDrag = [this](Vec2 point) { view_.ScrollBy(point.x - std::exchange(draggedAt_, point.x)); };
    node.onWheel = [this](float notches) { view_.ScrollBy(-notches * kWheelStep); };
    node.Hide();
}

void DelayScrollController::InitData() {
    StopDelayScroll();
    GetNode().Show();
}

void DelayScrollController::StopDelayScroll() {
    // A destroyed portrait's tween never calls back, which ends a running transition.
    for (const auto& [id, portrait] : portraits_) portrait.root.Destroy();
    portraits_.clear();
    view_.SetCount(0);
    // timeLeft_ needs no reset, as both timed phases set it on entry.
    phase_ = Phase::Turn;
    selectedId_ = 0;
    GetNode().Hide();
}

void DelayScrollController::Update(float deltaTime) {
    if (const auto id = MessageQueue::Pull(MessageQueueType::SelectCharacterInBattleGround))
        ClickPortrait(*id);
    timeLeft_ = std::max(timeLeft_ - deltaTime, 0.0f);
}

// The order of the tests lets a transition with nothing to show run through in one call: without
// changed delays timeLeft_ is 0, empty slides go on at once, and NoticeCharacter follows.
void DelayScrollController::LateUpdate() {
    if (NextTurnCanStart() && MessageQueue::Receive(MessageQueueType::NextTurn)) StartNextTurn();
    if (phase_ == Phase::ShowAdded && timeLeft_ <= 0) RefreshDelayBar();
    if (phase_ == Phase::ShowAlign && timeLeft_ <= 0) NoticeCharacter();
}

bool DelayScrollController::NextTurnCanStart() const {
    // Counting does not take the message, so it stays queued while an action runs or a reserve is
    // awaited, and LateUpdate receives it later.
    return phase_ == Phase::Turn && MessageQueue::Count(MessageQueueType::NextTurn) > 0 &&
           !BattleDataHolder::IsActionRunning() && !BattleDataHolder::IsReserveAwaited();
}

void DelayScrollController::StartNextTurn() {
    phase_ = Phase::ShowAdded;
    timeLeft_ = Order().GetAddedDelay().empty() ? 0 : kShowTime;
    for (const auto [id, change] : Order().GetAddedDelay()) {
        // The service's value already includes the change: a delay of 130 after a change of 30
        // reads 100, followed by a red +30.
        SetPortrailText(id,
                        fmt::format("{}<color=red>{:+}</color>", Order().GetDelayValue(id) - change, change));
    }
}

void DelayScrollController::RefreshDelayBar() {
    phase_ = Phase::MovePortraits;
    // Sorted before any slide, since the later steps take each portrait's place from its index in
    // the list.
    Order().ReorderPosition();
    view_.SetCount(static_cast<int>(Order().GetDelayList().size()));
    BeginRemovePortrait();
}

void DelayScrollController::BeginRemovePortrait() {
    std::vector<std::pair<Node*, Vec2>> moves;
    for (const auto& [id, portrait] : portraits_) {
        if (HasLeftOrder(id)) moves.emplace_back(&portrait.root, view_.Lifted(portrait.root.position));
    }
    Slide(moves, &DelayScrollController::BeginMovePortrait);
}

void DelayScrollController::BeginMovePortrait() {
    // The predicate also destroys: portraits that were lifted out go now, after their slide, and
    // those already destroyed elsewhere are dropped with them.
    std::erase_if(portraits_, [](const auto& entry) {
        if (HasLeftOrder(entry.first)) entry.second.root.Destroy();
        return entry.second.root.IsDestroyed();
    });
    std::vector<std::pair<Node*, Vec2>> moves;
    for (int index = 0; const auto [id, delay] : Order().GetDelayList()) {
        // The index advances for units without a portrait too, which leaves their places open for
        // BeginAddPortrait.
        const Vec2 place = view_.PlaceOf(index++);
        const auto shown = portraits_.find(id);
        if (shown == portraits_.end() || shown->second.root.position == place) continue;
        moves.emplace_back(&shown->second.root, place);
    }
    Slide(moves, &DelayScrollController::BeginAddPortrait);
}

void DelayScrollController::BeginAddPortrait() {
    std::vector<std::pair<Node*, Vec2>> moves;
    for (int index = 0; const auto [id, delay] : Order().GetDelayList()) {
        if (!portraits_.contains(id)) moves.emplace_back(&AddPortrait(id, index), view_.PlaceOf(index));
        ++index;
    }
    Slide(moves, &DelayScrollController::BeginAlignDelayOfFirstNode);
}

void DelayScrollController::Slide(const std::vector<std::pair<Node*, Vec2>>& moves, Step next) {
    // With no tween there is no callback, so an empty list must go on by itself.
    if (moves.empty()) return (this->*next)();
    for (const auto& [portrait, place] : moves) {
        // All tweens take the same time, so the last one reports for the group; a callback on each
        // would run the next step several times.
        const bool isLast = portrait == moves.back().first;
        AnimationPlayerController::DoAnchorMove(*portrait, place, kSlideTime,
                                                isLast ? CallBack<>(std::bind_front(next, this)) : nullptr);
    }
}

void DelayScrollController::BeginAlignDelayOfFirstNode() {
    // The list now holds the reduced delays. With 40 and 100 before, passed is 40, the texts read
    // 40-40 and 100-40, and NoticeCharacter later writes 0 and 60.
    const int passed = Order().AlignDelayOfFirstNode();
    phase_ = Phase::ShowAlign;
    timeLeft_ = passed == 0 ? 0 : kShowTime;
    if (passed == 0) return;
    for (const auto [id, delay] : Order().GetDelayList()) {
        SetPortrailText(id, fmt::format("{}<color=green>-{}</color>", delay + passed, passed));
    }
}

void DelayScrollController::NoticeCharacter() {
    phase_ = Phase::Turn;
    for (const auto [id, delay] : Order().GetDelayList()) SetPortrailText(id, std::to_string(delay));
    // With one side empty nobody's turn starts; BattleEnded goes out instead.
    if (BattleDataHolder::GetAllActiveEnemys().empty() || BattleDataHolder::GetAllAlivePlayers().empty()) {
        return MessageQueue::Notify(MessageQueueType::BattleEnded);
    }
    BattleDataHolder::GetActiveCharacterById(Order().GetFirstCharacterId())->TurnToActive();
}

Node& DelayScrollController::AddPortrait(int id, int index) {
    const CharacterPtr unit = BattleDataHolder::GetActiveCharacterById(id);
    const DelayScrollView::Entry portrait = view_.AddPortrait(id, view_.Lifted(view_.PlaceOf(index)));
    portrait.imgPortrait.sprite = unit->csp.portrait;
    portrait.imgPortrait.color = unit->color;
    portrait.background.color = BackgroundOf(id);
    portrait.txtDelay.text = std::to_string(Order().GetDelayValue(id));
    portrait.root.onClick = [this, id] { ClickPortrait(id); };
    portraits_.emplace(id, portrait);
    return portrait.root;
}

void DelayScrollController::SetPortrailText(int id, std::string text) {
    if (const auto shown = portraits_.find(id); shown != portraits_.end())
        shown->second.txtDelay.text = std::move(text);
}

// Works as a toggle, with 0 for no selection: while 3 is marked, a click on 7 clears 3 and marks
// 7, and a second click on 7 only clears it.
void DelayScrollController::ClickPortrait(int id) {
    const int previous = std::exchange(selectedId_, 0);
    if (previous > 0) {
        if (!portraits_.contains(previous)) return;
        MarkSelected(previous, false);
    }
    if (id == previous) return;
    selectedId_ = id;
    if (portraits_.contains(id)) MarkSelected(id, true);
}

// The portrait must exist, as at() throws otherwise; ClickPortrait checks this first.
void DelayScrollController::MarkSelected(int id, bool select) {
    portraits_.at(id).background.color =
        select ? GridService::ColorOf(DrawColorType::Select) : BackgroundOf(id);
    EventCenter::Broadcast(EventDefine::SelectCharacterInDelayScroll, id, select);
}

}  // namespace quorvane
