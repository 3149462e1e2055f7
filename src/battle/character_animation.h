/// The animators that turn a figure's state and facing into the frame it shows.
#pragma once

#include <functional>
#include <vector>

#include "engine/assets.h"
#include "foundation/enums.h"

namespace quorvane {

/// Idle and run loop. Attack, defend and be-hit hold a lock until they have played once and called
/// back, on the first advance at or past their length. An attack replaces a playing defend or be-hit and
/// waits for a playing attack, so it always calls back; a defend or be-hit under the lock is dropped.
class CharacterAnimationService {
public:
    using Finished = std::function<void()>;
    /// Puts a frame on the screen.
    using Renderer = std::function<void(Sprite)>;

    virtual ~CharacterAnimationService() = default;

    /// Advances by `deltaTime` seconds and draws; the owner calls it once a frame.
    void ShowAnimation(float deltaTime);

    void Idle(Direction dir);
    /// Goes on without a restart when the figure already runs that way.
    void Run(Direction dir);
    void Attack(Direction dir, Finished callBack);
    void Defend(Direction dir, Finished callBack);
    void Behit(Direction dir, Finished callBack);
    /// Forgets the playing and the waiting callbacks without running them.
    void Cancel();

    /// The frames of one animation, so that they can be asked for ahead of need.
    std::vector<Sprite> FramesOf(AnimationStatus status, Direction dir) const;

protected:
    /// A run of frames in the sheet; one of no frames leaves the picture as it is.
    struct Clip {
        int first = 0;
        int frames = 0;
        int period = 0;  ///< Frames a second.
    };

    CharacterAnimationService(SpriteList sprites, Renderer renderer);

private:
    struct WaitingAttack {
        Direction dir;
        Finished callBack;
    };

    virtual Clip ClipOf(AnimationStatus status, Direction dir) const = 0;

    void Play(AnimationStatus status, Direction dir);
    void PlayOnce(AnimationStatus status, Direction dir, Finished callBack);
    void React(AnimationStatus status, Direction dir, Finished callBack);
    void Finish();

    SpriteList sprites_;
    Renderer renderer_;
    AnimationStatus status_ = AnimationStatus::Idle;
    Direction dir_ = Direction::Down;
    float time_ = 0;
    int currentSprite_ = 0;
    Finished callBack_;  ///< The lock is held while there is one.
    bool attackLock_ = false;
    float lockTime_ = 0;
    Clip lockClip_;
    std::vector<WaitingAttack> waitingAttacks_;
};

/// Heroes and enemies: four frames for each animation and facing, out of a sheet of 128.
class NormalCharacterAnimationServiceImpl final : public CharacterAnimationService {
public:
    NormalCharacterAnimationServiceImpl(SpriteList sprites, Renderer renderer);

private:
    Clip ClipOf(AnimationStatus status, Direction dir) const override;
};

/// Totems stand still: their eight frames are all one attack.
class TotemCharacterAnimationServiceImpl final : public CharacterAnimationService {
public:
    TotemCharacterAnimationServiceImpl(SpriteList sprites, Renderer renderer);

private:
    Clip ClipOf(AnimationStatus status, Direction dir) const override;
};

}  // namespace quorvane
