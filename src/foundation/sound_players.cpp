/*
 * Polls the message queue on each update and passes what it finds to the host's audio. Music has
 * one track at a time, which a new request replaces, while effects are spread over several
 * channels.
 */
#include "foundation/sound_players.h"

#include <utility>

#include "engine/audio.h"
#include "engine/host.h"
#include "foundation/catalogues.h"
#include "foundation/common_util.h"
#include "foundation/message_queue.h"
#include "gamedata/game_data_holder.h"

namespace quorvane {
namespace {

// Effects play at half their setting: a volume of 80 becomes 0.8 * 0.5 = 0.4.
constexpr float kEffectGain = 0.5f;

float Share(int percent) { return static_cast<float>(percent) / 100; }

AudioClip PickTrack(MusicType type) {
    if (type == MusicType::Camp) return SoundManager::campMusic;
    const auto& tracks = SoundManager::grassLandMusic;
    return tracks.at(CommonUtil::GetRandomInt(0, static_cast<int>(tracks.size())));
}

// Prefers the lowest idle channel and picks a random one when all are busy.
int PickChannel(const Audio& audio) {
    for (int channel = 0; channel < Audio::kChannels; ++channel) {
        if (!audio.IsPlaying(channel)) return channel;
    }
    return CommonUtil::GetRandomInt(0, Audio::kChannels);
}

}  // namespace

void MusicPlayerController::Update(float /*deltaTime*/) {
    const std::optional<MusicType> request = MessageQueue::Pull(MessageQueueType::MusicPlay);
    // `Receive` stands on the left so that `&&` cannot skip it: a volume signal waiting beside a
    // music request is consumed in the same update.
    if (!MessageQueue::Receive(MessageQueueType::MusicVolumeChange) && !request) return;
    Audio& audio = Host::Current().Sound();
    audio.SetMusicVolume(Share(GameDataHolder::GetInstance().musicVolume));
    if (!request) return;
    audio.StopMusic();
    if (*request != MusicType::Stop) audio.PlayMusic(PickTrack(*request));
}

void SoundEffectController::Update(float /*deltaTime*/) {
    Audio& audio = Host::Current().Sound();
    const GameDataHolder& account = GameDataHolder::GetInstance();
    // The title's tips come before there is an account to ask.
    const int volume = account.dicFigures.empty() ? GameDataHolder::kMaxVolume : account.soundEffectVolume;
    // Stores the new volume and compares the old one, so the audio is told only of changes. The
    // initial -1 makes the first update count as one.
    if (std::exchange(currentVolume_, volume) != volume) audio.SetEffectVolume(Share(volume) * kEffectGain);
    const AudioClip clip = MessageQueue::Pull(MessageQueueType::SoundEffectPlay).value_or(AudioClip{});
    if (clip) audio.PlayEffect(PickChannel(audio), clip);
}

}  // namespace quorvane
