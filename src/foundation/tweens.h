/// Linear movement, resizing and fading of scene objects, and the flicker that draws the eye.
#pragma once

#include "engine/scene/node.h"
#include "foundation/callback.h"

namespace quorvane {

class Image;
class Label;

/// An object has one tween at a time: a new one first finishes the running one, callback included.
/// Tweens run whether or not their object is shown. Times are seconds.
namespace AnimationPlayerController {

/// To a point of the screen.
void DoMove(Node& object, Vec2 aimPos, float playTime, CallBack<> callBack = {});
/// To a position in its parent.
void DoAnchorMove(Node& object, Vec2 aimPos, float playTime, CallBack<> callBack = {});
void DoSizeDelta(Node& object, Vec2 aimSize, float playTime, CallBack<> callBack = {});
void DoFade(Image& object, float aim, float playTime, CallBack<> callBack = {});
void DoFadeTxt(Label& object, float aim, float playTime, CallBack<> callBack = {});

/// Forgets the object's tween where it stands, without calling back.
void RemoveGameObject(const Node& object);

}  // namespace AnimationPlayerController

/// Pulses the alpha of its image while enabled, and leaves it where it is when disabled.
class FlashController final : public Component {
public:
    /// `node` must be an `Image`.
    explicit FlashController(Node& node);

    void Update(float deltaTime) override;

    float flickerSpeed = 5;
    float alphaRange = 0.5f;

private:
    Image& image_;
};

}  // namespace quorvane
