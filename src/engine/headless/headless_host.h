/// A host without window or speaker, with a stepped clock and a seed. Tests and the automatic player drive
/// the real scene through it, by the same pointer events that a mouse makes.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/asset_store.h"
#include "engine/audio.h"
#include "engine/desktop/pace.h"
#include "engine/headless/temporary_folder.h"
#include "engine/host.h"
#include "engine/scene/scene.h"

namespace quorvane {

class Offscreen;
class Typesetter;

/// Plays nothing, and remembers what it was asked to play.
class RecordedAudio final : public Audio {
public:
    void PlayMusic(AudioClip clip) override { music = clip; }
    void StopMusic() override { music = {}; }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void PlayEffect(int channel, AudioClip clip) override;
    /// Every effect counts as half a second long.
    [[nodiscard]] bool IsPlaying(int channel) const override;
    void SetEffectVolume(float volume) override { effectVolume = volume; }

    AudioClip music;
    AudioClip lastEffect;
    int lastChannel = 0;
    int effectsPlayed = 0;
    float musicVolume = 1;
    float effectVolume = 1;

private:
    std::array<double, kChannels> busyUntil_{};
};

struct HeadlessOptions {
    std::uint64_t seed = 1;
    int width = 480;  ///< Of the picture, in pixels.
    int height = 800;
    /// Empty for a temporary folder that goes with the host.
    std::filesystem::path dataFolder;
};

class HeadlessHost final : public Host {
public:
    static constexpr float kFrameTime = 1.0f / 60;

    explicit HeadlessHost(const AssetStore& assets, HeadlessOptions options = {});
    ~HeadlessHost() override;

    /// One frame, with the events posted since the last.
    void Step(float deltaTime = kFrameTime);
    void StepFor(float seconds);
    /// Steps until the condition holds, and answers whether it did within the game time given.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 30);
    [[nodiscard]] std::int64_t Frames() const { return frames_; }
    /// Moves the wall clock without a frame.
    void SkipTime(std::chrono::milliseconds time) { elapsedMicros_ += time.count() * 1000; }

    void Post(InputEvent event) { events_.push_back(std::move(event)); }
    /// Presses and releases, a frame for each.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    /// A point at which a press would reach the object, if it is shown and not covered.
    [[nodiscard]] static std::optional<Vec2> ReachablePoint(const Node& node);
    /// Taps the object if a player could, and answers whether it did.
    bool TryPress(const Node& node);
    /// The same for the shown object along a path (see `Node::FindShown`).
    bool TryPress(std::string_view path);
    /// Throws when the object is not shown, or is covered.
    void Press(std::string_view path);

    /// Draws the scene as it stands.
    const Offscreen& Paint(Pace pace = Pace::Whole);
    void SavePng(const std::filesystem::path& file);

    [[nodiscard]] Vec2 ScreenSize() const override { return screen_; }
    [[nodiscard]] std::chrono::system_clock::time_point Now() const override;
    std::uint64_t NextSeed() override { return seeds_(); }
    [[nodiscard]] std::filesystem::path DataFolder() const override { return options_.dataFolder; }
    [[nodiscard]] std::string Clipboard() const override { return clipboard_; }
    void SetClipboard(const std::string& text) override { clipboard_ = text; }
    void SetTextInput(std::optional<Rect> /*caret*/) override {}
    RecordedAudio& Sound() override { return audio_; }
    GlyphMetrics& Glyphs() override;
    /// Has an effect only once something has been painted.
    void Prefetch(Sprite sprite, float scale) override;

private:
    Typesetter& Fonts();

    const AssetStore& assets_;
    HeadlessOptions options_;
    std::optional<TemporaryFolder> temporaryFolder_;
    Vec2 screen_;
    std::mt19937_64 seeds_;
    std::atomic<std::int64_t> elapsedMicros_ = 0;
    std::int64_t frames_ = 0;
    std::vector<InputEvent> events_;
    std::string clipboard_;
    RecordedAudio audio_;
    std::unique_ptr<Typesetter> typesetter_;
    std::unique_ptr<Offscreen> offscreen_;
};

}  // namespace quorvane
