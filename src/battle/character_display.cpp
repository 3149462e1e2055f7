// What a unit's figure shows of the messages in its mailboxes.
#include <fmt/format.h>

#include "battle/battle_layout.h"
#include "battle/character_controller.h"
#include "battle/character_view.h"
#include "battle/grid_service.h"
#include "engine/host.h"
#include "engine/log.h"
#include "foundation/feedback.h"
#include "foundation/message_queue.h"
#include "skills/buffs/buff.h"

namespace quorvane {
namespace {

// The least time between two floating texts of a unit, and separately between two of its buff
// icons, in the unit of deltaTime.
constexpr float kPace = 0.2f;

// Parts that are zero are left out and the rest are joined, with an explicit plus sign for gains.
// A loss of 12 hit points with 5 energy gained reads as a red -12 followed by a yellow +5.
std::string FloatingText(const StatusChangeShow& show) {
    if (show.miss) return "<color=red>MISS</color>";
    std::string text;
    const auto append = [&text](const char* color, int change) {
        if (change != 0) text += fmt::format("<color={}>{:+}</color>", color, change);
    };
    append(show.hpChange > 0 ? "green" : "red", show.hpChange);
    append("#404040", show.shieldChange);
    append("yellow", show.energyChange);
    // A change that came to nothing still shows a 0, so the player sees that something landed.
    return text.empty() ? "<color=white>0</color>" : text;
}

CharacterView::Emphasis EmphasisOf(const StatusChangeShow& show) {
    using enum CharacterView::Emphasis;
    if (show.isCri) return Critical;
    return show.miss ? Miss : Plain;
}

}  // namespace

// A negative waited_ means ready. The limit is tested before the frame's time is added, so
// counting from 0 with frames of 0.15 the value goes to 0.15, then 0.30, and the third call resets
// it to -1 and answers true.
bool CharacterController::Pacer::IsReady(float deltaTime) {
    if (waited_ >= 0) waited_ = waited_ > kPace ? -1 : waited_ + deltaTime;
    return waited_ < 0;
}

void CharacterController::Update(float deltaTime) {
    // A unit without a figure leaves its mailboxes unread.
    if (!view_) return;
    if (!animationService) {
        return Log(
            fmt::format("animationService为空{}，csp为空：{}", characterName, role ? "False" : "True"));
    }
    animationService->ShowAnimation(deltaTime);
    if (MessageQueue::Receive(MessageQueueType::RefreshStatusBar, id)) ShowStatusBar();
    ShowStatusChange(deltaTime);
    ShowBuffAnimation(deltaTime);
    ShowAnimation();
    if (MessageQueue::Receive(MessageQueueType::RefreshBuffLine, id)) RefreshBuffLine();
    view_->Refresh(acting_);

    const auto showsNumbers = [this] {
        return view_->HasFloatingText() || MessageQueue::Count(MessageQueueType::StatusChange, id) > 0;
    };
    // Death waits until no number is floating or queued, so the fatal blow is seen before the
    // figure goes. This comes after ShowStatusChange, which may have just turned the last message
    // into floating text.
    if (deathDealed_ && !showsNumbers()) DeathAnimation();
}

void CharacterController::PlaceFigure() {
    if (view_) view_->Place(GridService::GetInstance().CellToWorld(status.pos), status.pos.y < 0);
}

// Needs animationService to be set, as it is used here unchecked.
void CharacterController::PrefetchFrames() const {
    using enum AnimationStatus;
    // Enemies mostly face down the board, and the party up.
    const Direction ahead = isEnemy ? Direction::Down : Direction::Up;
    const Direction behind = isEnemy ? Direction::Up : Direction::Down;
    // The likeliest directions come first, so their frames are requested before the sideways ones.
    for (const Direction dir : {ahead, behind, Direction::Left, Direction::Right}) {
        for (const AnimationStatus animation : {Idle, Running, Attacking, BeHitting, Defending}) {
            for (const Sprite frame : animationService->FramesOf(animation, dir))
                Host::Current().Prefetch(frame, BattleLayout::FigureScale());
        }
    }
}

void CharacterController::ShowStatusBar() {
    // Hit points may be negative after a heavy blow, and the bar is given 0 instead.
    view_->SetBarValue(status.GetMaxHP(), std::max(status.curHP, 0), status.curShield, status.GetMaxEnergy(),
                       status.curEnergy);
}

void CharacterController::ShowStatusChange(float deltaTime) {
    // The pacer is asked before the message is pulled, so hits that arrive together stay queued
    // and float up one after another instead of being lost.
    if (!statusChangePacer_.IsReady(deltaTime)) return;
    if (const auto show = MessageQueue::Pull(MessageQueueType::StatusChange, id)) {
        statusChangePacer_.Restart();
        view_->FloatText(FloatingText(*show), EmphasisOf(*show));
    }
}

void CharacterController::ShowBuffAnimation(float deltaTime) {
    // Icons have a pacer of their own, so an icon and a number can appear in the same frame.
    if (!buffShowPacer_.IsReady(deltaTime)) return;
    if (const auto icon = MessageQueue::Pull(MessageQueueType::BuffShow, id)) {
        buffShowPacer_.Restart();
        view_->FloatIcon(*icon);
    }
}

void CharacterController::ShowAnimation() {
    const auto reaction = MessageQueue::Pull(MessageQueueType::SkillResultAnimationShow, id);
    // The direction is read when the reaction ends, so a unit that has turned meanwhile idles
    // facing its new way.
    const auto idle = [this] { animationService->Idle(curDir); };
    if (reaction == SkillResultAnimationType::BeHitted) animationService->Behit(curDir, idle);
    if (reaction == SkillResultAnimationType::Defend) animationService->Defend(curDir, idle);
}

void CharacterController::RefreshBuffLine() {
    std::vector<Sprite> icons;
    for (const auto& buff : status.buffs) icons.push_back(buff->GetSprite());
    view_->SetBuffIcons(icons);
    // Buffs change the maxima, and a revival announces itself only by dropping them.
    ShowStatusBar();
}

void CharacterController::DeathAnimation() {
    view_->LeaveDeathEffect();
    PlaySound(SoundManager::bubbleRupture);
    LeaveScreen();
}

}  // namespace quorvane
