/// The seam between the game and the machine. It has two sides: the desktop, and the headless host.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets.h"
#include "engine/geometry.h"

namespace quorvane {

class Audio;
class GlyphMetrics;

inline constexpr float kScreenWidth = 480;
inline constexpr float kMinScreenHeight = 800;
inline constexpr float kMaxScreenHeight = 1067;

/// One host exists at a time, and its life is one run of the game (see `RunState`).
class Host {
public:
    static Host& Current();

    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    /// The logical screen, fixed for the run: 480 wide and 800 to 1067 high.
    [[nodiscard]] virtual Vec2 ScreenSize() const = 0;
    /// The wall clock. Safe to call from any thread.
    [[nodiscard]] virtual std::chrono::system_clock::time_point Now() const = 0;
    /// A seed for a random generator. Every generator takes one, so that the host's seed replays a run.
    virtual std::uint64_t NextSeed() = 0;
    /// The folder for all that outlasts the run.
    [[nodiscard]] virtual std::filesystem::path DataFolder() const = 0;

    [[nodiscard]] virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Turns typing on, with the input method's window beside `caret`, or off.
    virtual void SetTextInput(std::optional<Rect> caret) = 0;

    virtual Audio& Sound() = 0;
    virtual GlyphMetrics& Glyphs() = 0;
    /// Hints that the sprite will soon be drawn at its natural size times `scale`.
    virtual void Prefetch(Sprite sprite, float scale = 1) = 0;

protected:
    Host();

    /// The logical screen that best fills a picture of the given size in pixels.
    static Vec2 ScreenFor(int width, int height);
};

inline float ScreenWidth() { return kScreenWidth; }
inline float ScreenHeight() { return Host::Current().ScreenSize().y; }

}  // namespace quorvane
