/// Sound through SDL2_mixer. The device opens with the first sound; without one, all stays silent.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <optional>

#include "engine/asset_store.h"
#include "engine/audio.h"
#include "engine/desktop/sdl.h"

namespace quorvane {

class Mixer final : public Audio {
public:
    explicit Mixer(const AssetStore& assets) : assets_(assets) {}
    ~Mixer() override;

    void PlayMusic(AudioClip clip) override;
    // Freeing the music also halts it, as Mix_FreeMusic does with a piece that is playing.
    void StopMusic() override { music_.reset(); }
    void SetMusicVolume(float volume) override;

    void PlayEffect(int channel, AudioClip clip) override;
    [[nodiscard]] bool IsPlaying(int channel) const override;
    void SetEffectVolume(float volume) override;

private:
    bool Open();
    void ApplyVolumes() const;

    const AssetStore& assets_;
    // Empty until the first sound, then whether the device opened.
    std::optional<bool> opened_;
    float musicVolume_ = 1;
    float effectVolume_ = 1;
    sdl::Owner<Mix_Music, Mix_FreeMusic> music_;
    // The keys are views, so the text of a clip's key must outlive this map. A null value marks a
    // clip that could not be loaded.
    std::map<std::string_view, sdl::Owner<Mix_Chunk, Mix_FreeChunk>> effects_;
};

}  // namespace quorvane
