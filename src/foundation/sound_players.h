/// The two components that play all sound, at the account's volumes.
#pragma once

#include "engine/scene/node.h"

namespace quorvane {

/// Serves `MusicPlay` and `MusicVolumeChange`, one of each a frame.
class MusicPlayerController final : public Component {
public:
    using Component::Component;

    void Update(float deltaTime) override;
};

/// Starts one clip of `SoundEffectPlay` a frame.
class SoundEffectController final : public Component {
public:
    using Component::Component;

    void Update(float deltaTime) override;

private:
    int currentVolume_ = -1;  ///< No volume has been applied yet.
};

}  // namespace quorvane
