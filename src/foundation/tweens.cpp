/*
 * Moves, resizes and fades objects by running one value from its state at the call to a target.
 * The public functions pass both ends to `Play`, which hands a record to the run's `TweenPlayer`.
 * Before the components update, the player drops records of dead objects, advances the rest and
 * only then calls back for the finished ones. `FlashController` stands apart and derives its alpha
 * from the scene time.
 */
#include "foundation/tweens.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/log.h"
#include "engine/run_state.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/enums.h"

namespace quorvane {
namespace {

// One running tween. Both fades use only the x of their values.
struct CustomAnimation {
    Handle<Node> object;
    CustomAnimationType type;
    Vec2 startVal;
    Vec2 aimVal;
    float totalTime;
    CallBack<> callBack;
    float playedTime = 0;
    bool finished = false;

    void Apply(Vec2 value) const {
        switch (type) {
            case CustomAnimationType::Pos: object->SetWorldPosition(value); break;
            case CustomAnimationType::Anchor: object->position = value; break;
            case CustomAnimationType::SizeDelta: object->size = value; break;
            case CustomAnimationType::Fade: dynamic_cast<Image&>(*object).color.a = value.x; break;
            case CustomAnimationType::FadeTxt: dynamic_cast<Label&>(*object).alpha = value.x; break;
        }
    }

    void Advance(float deltaTime) {
        playedTime += deltaTime;
        finished = playedTime >= totalTime;
        // From 10 to 20 over 2 seconds, 0.5 seconds in gives 10 + 10 * 0.25 = 12.5. The last step
        // sets the target exactly, and a play time of 0 finishes at once, before any division by
        // it.
        Apply(finished ? aimVal : startVal + (aimVal - startVal) * (playedTime / totalTime));
    }
};

class TweenPlayer {
public:
    TweenPlayer() {
        // The hook captures `this`, so the player must keep its address for as long as the scene
        // can call it.
        Scene::Current().BeforeComponents([this] { Update(Scene::Current().DeltaTime()); });
    }

    void AddNewCustomAnimation(CustomAnimation tween) {
        // A loop, because a callback may itself start a tween on this object, which is then
        // finished as well. The new tween's start was read before this, so it continues from where
        // the object stood, not from the old target.
        while (const std::optional<CustomAnimation> running = Take(tween.object.Get())) {
            running->Apply(running->aimVal);
            if (running->callBack) running->callBack();
        }
        tweens_.push_back(std::move(tween));
    }

    std::optional<CustomAnimation> Take(const Node* object) {
        return TakeFirst([object](const CustomAnimation& tween) { return tween.object.Get() == object; });
    }

private:
    // Removes the match and returns it by value, so a callback that adds tweens cannot invalidate
    // what the caller holds.
    template <class Predicate>
    std::optional<CustomAnimation> TakeFirst(Predicate matches) {
        const auto found = std::ranges::find_if(tweens_, matches);
        if (found == tweens_.end()) return std::nullopt;
        std::optional<CustomAnimation> taken = std::move(*found);
        tweens_.erase(found);
        return taken;
    }

    void Update(float deltaTime) {
        // Must come first, since `Advance` dereferences the object.
        std::erase_if(tweens_, [](const CustomAnimation& tween) {
            return !tween.object || tween.object->IsDestroyed();
        });
        for (CustomAnimation& tween : tweens_) tween.Advance(deltaTime);
        // Callbacks wait until the loop above is over because they may change `tweens_`. A tween
        // they add is unfinished and first advances in the next update.
        while (const std::optional<CustomAnimation> done = TakeFirst(&CustomAnimation::finished)) {
            if (done->callBack) Guarded(done->callBack);
        }
    }

    std::vector<CustomAnimation> tweens_;
};

void Play(Node& object, CustomAnimationType type, Vec2 from, Vec2 to, float playTime, CallBack<> callBack) {
    RunState<TweenPlayer>().AddNewCustomAnimation({object, type, from, to, playTime, std::move(callBack)});
}

}  // namespace

namespace AnimationPlayerController {

void DoMove(Node& object, Vec2 aimPos, float playTime, CallBack<> callBack) {
    Play(object, CustomAnimationType::Pos, object.WorldPosition(), aimPos, playTime, std::move(callBack));
}

void DoAnchorMove(Node& object, Vec2 aimPos, float playTime, CallBack<> callBack) {
    Play(object, CustomAnimationType::Anchor, object.position, aimPos, playTime, std::move(callBack));
}

void DoSizeDelta(Node& object, Vec2 aimSize, float playTime, CallBack<> callBack) {
    Play(object, CustomAnimationType::SizeDelta, object.size, aimSize, playTime, std::move(callBack));
}

void DoFade(Image& object, float aim, float playTime, CallBack<> callBack) {
    Play(object, CustomAnimationType::Fade, {object.color.a}, {aim}, playTime, std::move(callBack));
}

void DoFadeTxt(Label& object, float aim, float playTime, CallBack<> callBack) {
    Play(object, CustomAnimationType::FadeTxt, {object.alpha}, {aim}, playTime, std::move(callBack));
}

void RemoveGameObject(const Node& object) { RunState<TweenPlayer>().Take(&object); }

}  // namespace AnimationPlayerController

// The cast throws `std::bad_cast` if the node is no `Image`.
FlashController::FlashController(Node& node) : Component(node), image_(dynamic_cast<Image&>(node)) {}

void FlashController::Update(float /*deltaTime*/) {
    const auto phase =
        static_cast<float>(std::fmod(Scene::Current().Time() * flickerSpeed, 2.0 * alphaRange));
    // A triangle wave from 0 up to `alphaRange` and back. With a range of 0.5 the phase runs from
    // 0 to 1: 0.25 gives 0.25, 0.5 gives 0.5 and 0.75 gives 0.25 again. At speed 5 one pulse takes
    // 0.2 seconds.
    image_.color.a = alphaRange - std::abs(phase - alphaRange);
}

}  // namespace quorvane
