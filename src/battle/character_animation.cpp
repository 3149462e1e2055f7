/*
 * Plays a figure's clips by counting time and passing a sprite to the renderer when the frame
 * changes. ShowAnimation drives everything: it advances the clock, ends a lock that has run out
 * and otherwise draws from the clip that the derived class names for the current state and facing.
 * Play starts a loop, PlayOnce adds the lock with its callback, and Finish releases the lock and
 * starts the attacks that waited.
 */
#include "battle/character_animation.h"

#include <utility>

#include "foundation/numbers.h"

namespace quorvane {
namespace {

constexpr int kFramesPerFacing = 16;

// Defend and be-hit lie 64 frames further on, with the same step of 16 between facings. For a
// facing of value 2, defending starts at 32 + 64 = 96.
constexpr int SheetOffset(AnimationStatus status) {
    switch (status) {
        case AnimationStatus::Running: return 8;
        case AnimationStatus::Attacking: return 12;
        case AnimationStatus::Defending: return 64;
        case AnimationStatus::BeHitting: return 68;
        default: return 0;
    }
}

int FramesPlayed(float time, int period) { return Truncate(time * static_cast<float>(period)); }

}  // namespace

CharacterAnimationService::CharacterAnimationService(SpriteList sprites, Renderer renderer)
    : sprites_(sprites), renderer_(std::move(renderer)) {}

void CharacterAnimationService::ShowAnimation(float deltaTime) {
    time_ += deltaTime;
    if (callBack_) {
        lockTime_ += deltaTime;
        // Four frames at 5 a second end after 0.8 seconds. Nothing is drawn on this advance, since
        // the callback may have started another animation.
        if (FramesPlayed(lockTime_, lockClip_.period) >= lockClip_.frames) return Finish();
    }
    const Clip clip = ClipOf(status_, dir_);
    // Also keeps the modulo below from dividing by zero.
    if (clip.frames == 0) return;
    const int frame = FramesPlayed(time_, clip.period) % clip.frames;
    if (frame == currentSprite_) return;
    currentSprite_ = frame;
    renderer_(sprites_[clip.first + frame]);
}

void CharacterAnimationService::Idle(Direction dir) { Play(AnimationStatus::Idle, dir); }

void CharacterAnimationService::Run(Direction dir) {
    // Without this test, a call on each frame would reset the clock and hold the figure on its
    // first running frame.
    if (status_ != AnimationStatus::Running || dir != dir_) Play(AnimationStatus::Running, dir);
}

void CharacterAnimationService::Attack(Direction dir, Finished callBack) {
    if (attackLock_) return waitingAttacks_.push_back({dir, std::move(callBack)});
    PlayOnce(AnimationStatus::Attacking, dir, std::move(callBack));
}

void CharacterAnimationService::Defend(Direction dir, Finished callBack) {
    React(AnimationStatus::Defending, dir, std::move(callBack));
}

void CharacterAnimationService::Behit(Direction dir, Finished callBack) {
    React(AnimationStatus::BeHitting, dir, std::move(callBack));
}

// The state and facing stay, so the current clip goes on as a loop.
void CharacterAnimationService::Cancel() {
    callBack_ = nullptr;
    attackLock_ = false;
    waitingAttacks_.clear();
}

std::vector<Sprite> CharacterAnimationService::FramesOf(AnimationStatus status, Direction dir) const {
    const Clip clip = ClipOf(status, dir);
    std::vector<Sprite> frames;
    frames.reserve(clip.frames);
    for (int frame = 0; frame < clip.frames; ++frame) frames.push_back(sprites_[clip.first + frame]);
    return frames;
}

void CharacterAnimationService::Play(AnimationStatus status, Direction dir) {
    status_ = status;
    dir_ = dir;
    time_ = 0;
    // Matches no real frame, so the next advance draws even if the new clip starts at the same
    // index.
    currentSprite_ = -1;
}

void CharacterAnimationService::PlayOnce(AnimationStatus status, Direction dir, Finished callBack) {
    Play(status, dir);
    callBack_ = std::move(callBack);
    // An attack without a callback takes no lock, so a later one replaces it at once.
    attackLock_ = callBack_ && status == AnimationStatus::Attacking;
    lockTime_ = 0;
    // Kept apart from the shown state, because Idle or Run may change that during a lock; the lock
    // still lasts as long as the clip it began with.
    lockClip_ = ClipOf(status, dir);
}

void CharacterAnimationService::React(AnimationStatus status, Direction dir, Finished callBack) {
    if (callBack_) return;
    // With no frames to play, as for a totem, the callback runs at once so that its caller is not
    // left waiting.
    if (ClipOf(status, dir).frames > 0) return PlayOnce(status, dir, std::move(callBack));
    if (callBack) callBack();
}

void CharacterAnimationService::Finish() {
    attackLock_ = false;
    // Lock and callback are cleared before the call, because the callback may start a new attack
    // whose own lock must survive.
    std::exchange(callBack_, nullptr)();
    // The list is emptied first, as Attack may add to it again: of two waiting attacks with
    // callbacks, the first takes the lock and the second goes back to waiting.
    for (WaitingAttack& attack : std::exchange(waitingAttacks_, {})) {
        Attack(attack.dir, std::move(attack.callBack));
    }
}

NormalCharacterAnimationServiceImpl::NormalCharacterAnimationServiceImpl(SpriteList sprites,
                                                                         Renderer renderer)
    : CharacterAnimationService(sprites, std::move(renderer)) {}

auto NormalCharacterAnimationServiceImpl::ClipOf(AnimationStatus status, Direction dir) const -> Clip {
    return {
        .first = kFramesPerFacing * static_cast<int>(dir) + SheetOffset(status), .frames = 4, .period = 5};
}

TotemCharacterAnimationServiceImpl::TotemCharacterAnimationServiceImpl(SpriteList sprites, Renderer renderer)
    : CharacterAnimationService(sprites, std::move(renderer)) {}

auto TotemCharacterAnimationServiceImpl::ClipOf(AnimationStatus status, Direction /*dir*/) const -> Clip {
    // Eight frames at 9 a second, about 0.9 seconds. In other states the empty clip leaves the
    // last picture standing.
    return status == AnimationStatus::Attacking ? Clip{.frames = 8, .period = 9} : Clip{};
}

}  // namespace quorvane
