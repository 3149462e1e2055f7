/*
 * Plays one looping piece of music, and effects on numbered channels. Both kinds of sound go
 * through Open, which tries the device once and keeps the answer. Volumes set earlier are
 * remembered and applied when it opens.
 */
#include "engine/desktop/mixer.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/log.h"

namespace quorvane {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 2048;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;

// Turns a share into SDL2_mixer's range, so 0.5 gives 64 of 128.
int Level(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

void LogUnreadable(AudioClip clip) {
    LogError(fmt::format("cannot read the sound {}: {}", clip.key, SDL_GetError()));
}

}  // namespace

Mixer::~Mixer() {
    // Sounds must be freed before the device and the library close, which is too early for the
    // members' own destructors.
    music_.reset();
    effects_.clear();
    if (opened_ == true) Mix_CloseAudio();
    Mix_Quit();
}

bool Mixer::Open() {
    // A failure is remembered too, so the warning comes once and later sounds give up at once.
    if (opened_) return *opened_;
    opened_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
              Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    if (!*opened_) LogWarning(fmt::format("playing without sound: {}", SDL_GetError()));
    ApplyVolumes();
    return *opened_;
}

void Mixer::ApplyVolumes() const {
    if (opened_ != true) return;
    Mix_VolumeMusic(Level(musicVolume_));
    Mix_Volume(kAllChannels, Level(effectVolume_));
}

void Mixer::PlayMusic(AudioClip clip) {
    if (!Open()) return;
    music_.reset(Mix_LoadMUS(assets_.File(clip).c_str()));
    if (!music_) return LogUnreadable(clip);
    Mix_PlayMusic(music_.get(), kForever);
}

void Mixer::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    ApplyVolumes();
}

void Mixer::PlayEffect(int channel, AudioClip clip) {
    if (!Open()) return;
    // A clip that cannot be read keeps its null entry, so it is neither loaded nor logged again.
    const auto [entry, isNew] = effects_.try_emplace(clip.key);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(assets_.File(clip).c_str()));
        if (!entry->second) LogUnreadable(clip);
    }
    if (entry->second) Mix_PlayChannel(channel, entry->second.get(), 0);
}

bool Mixer::IsPlaying(int channel) const { return opened_ == true && Mix_Playing(channel) != 0; }

void Mixer::SetEffectVolume(float volume) {
    effectVolume_ = volume;
    ApplyVolumes();
}

}  // namespace quorvane
