/// Sound output: one looping music stream and a few channels for effects. Volumes run from 0 to 1.
#pragma once

#include "engine/assets.h"

namespace quorvane {

class Audio {
public:
    static constexpr int kChannels = 5;

    virtual ~Audio() = default;

    virtual void PlayMusic(AudioClip clip) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;

    /// Replaces whatever the channel is playing.
    virtual void PlayEffect(int channel, AudioClip clip) = 0;
    [[nodiscard]] virtual bool IsPlaying(int channel) const = 0;
    virtual void SetEffectVolume(float volume) = 0;
};

}  // namespace quorvane
