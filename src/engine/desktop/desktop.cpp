/*
 * Opens an SDL window and drives the scene in it. Each frame polls input, steps the scene, draws
 * it into a list and paints that list only if it differs from the one shown. Emptying the shown
 * list is how other steps ask for a repaint. Input is mapped through the window's size and drawing
 * through the renderer's pixel size, which differ on dense displays.
 */
#include "engine/desktop/desktop.h"

#include <algorithm>
#include <random>
#include <thread>
#include <utility>

#include "engine/desktop/mixer.h"
#include "engine/desktop/painter.h"
#include "engine/desktop/sdl_input.h"
#include "engine/host.h"
#include "engine/log.h"
#include "engine/run_state.h"
#include "engine/scene/scene.h"

namespace quorvane {
namespace {

using Clock = std::chrono::steady_clock;
using SdlText = sdl::Owner<char, SDL_free>;

// About a sixtieth of a second, measured from the start of one frame to the start of the next.
constexpr std::chrono::microseconds kFrame{16'667};
/// While nothing has moved for `kStillAfter`, frames are longer; input still ends one at once.
constexpr std::chrono::milliseconds kStillFrame{50};
constexpr std::chrono::seconds kStillAfter{1};
/// After a longer pause the game goes on where it was, rather than leaping.
constexpr float kLongestStep = 1.0f / 3;
constexpr float kShareOfDisplay = 0.9f;

/// SDL's video subsystem, on a real display.
class Video {
public:
    Video() {
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Wayland cannot work without this folder, and its library would complain on the terminal.
        if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("no display: ") + SDL_GetError());
        // Lacking a display, SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver named by the hint or its environment variable is a deliberate choice, so even
        // one that shows nothing is then accepted.
        if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
            throw std::runtime_error("no display to open a window on");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

/// An upright window that leaves room for the desktop's bars, or fills a display that is itself upright.
SDL_Point WindowSize() {
    // These bounds stand in when SDL cannot tell the usable ones.
    SDL_Rect display{0, 0, static_cast<int>(kScreenWidth), static_cast<int>(kMinScreenHeight)};
    SDL_GetDisplayUsableBounds(0, &display);
    if (display.h > display.w) return {display.w, display.h};
    // In steps of five pixels, which keep the shape of 480 by 800 exact.
    const int steps = static_cast<int>(static_cast<float>(display.h) * kShareOfDisplay) / 5;
    // A usable height of 1080 gives 972, hence 194 steps and a window of 582 by 970.
    return {steps * 3, steps * 5};
}

sdl::Window OpenWindow(const std::string& title) {
    const SDL_Point size = WindowSize();
    sdl::Window window(
        sdl::Check(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                   "cannot open a window"));
    // The least size has the same 3 to 5 shape.
    SDL_SetWindowMinimumSize(window.get(), 240, 400);
    return window;
}

class DesktopHost final : public Host {
public:
    DesktopHost(const DesktopOptions& options, const AssetStore& assets)
        : dataFolder_(
              SdlText(sdl::Check(SDL_GetPrefPath(nullptr, options.name.c_str()), "no data folder")).get()),
          window_(OpenWindow(options.name)),
          renderer_(sdl::Check(SDL_CreateRenderer(window_.get(), -1, 0), "cannot draw in the window")),
          typesetter_(assets),
          painter_(*renderer_, assets, typesetter_),
          mixer_(assets) {
        SDL_Point size{};
        SDL_GetWindowSize(window_.get(), &size.x, &size.y);
        // Fixed for the host's whole life: later resizing changes how this screen is mapped to the
        // window, not its size in units.
        screen_ = ScreenFor(size.x, size.y);
        // SDL may start with text input on; here it is to be active only while a caret is set.
        SDL_StopTextInput();
        Guarded([&] { SetIcon(RasteriseSvg(assets.Svg(options.icon), 1)); });
    }
    // Runs before the members are destroyed, so the window, painter and mixer still exist while
    // the run ends.
    ~DesktopHost() override { EndRun(); }

    void Run() {
        Scene& scene = Scene::Current();
        Clock::time_point last = Clock::now();
        Clock::time_point lastChange = last;
        while (!closing_) {
            const std::vector<InputEvent> events = PollInput();
            const Clock::time_point now = Clock::now();
            // After a pause of five seconds the scene advances by a third of one; the rest is
            // dropped, because `last` still moves to now.
            scene.Step(std::min(std::chrono::duration<float>(now - last).count(), kLongestStep), events);
            last = now;
            // Present must stay on the left: behind `||` it would be skipped in every frame that
            // has input.
            if (Present(scene) || !events.empty()) lastChange = now;
            // Given no event to fill, SDL leaves the one that ended the wait in its queue, where
            // the next PollInput finds it.
            if (now - lastChange > kStillAfter) SDL_WaitEventTimeout(nullptr, kStillFrame.count());
            // Counted from the frame's start, so time spent stepping and painting is part of the
            // frame. After a full still wait this returns at once.
            std::this_thread::sleep_until(now + kFrame);
        }
    }

    [[nodiscard]] Vec2 ScreenSize() const override { return screen_; }
    [[nodiscard]] std::chrono::system_clock::time_point Now() const override {
        return std::chrono::system_clock::now();
    }
    std::uint64_t NextSeed() override { return std::uniform_int_distribution<std::uint64_t>()(entropy_); }
    [[nodiscard]] std::filesystem::path DataFolder() const override { return dataFolder_; }

    [[nodiscard]] std::string Clipboard() const override {
        const SdlText text(SDL_GetClipboardText());
        // SDL may return null, from which a string cannot be built.
        return text ? text.get() : "";
    }
    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    void SetTextInput(std::optional<Rect> caret) override {
        if (!caret) return SDL_StopTextInput();
        // SDL expects this area in window coordinates, not in the renderer's pixels.
        SDL_Rect area = WindowView().ToPixels(*caret);
        SDL_SetTextInputRect(&area);
        if (SDL_IsTextInputActive() == SDL_FALSE) SDL_StartTextInput();
    }

    Audio& Sound() override { return mixer_; }
    GlyphMetrics& Glyphs() override { return typesetter_; }
    void Prefetch(Sprite sprite, float scale) override {
        // The caller's scale is per screen unit; the painter gets it in output pixels.
        painter_.Prefetch(sprite, scale * PixelView().Scale());
    }

private:
    void SetIcon(Bitmap icon) {
        // The surface borrows the icon's pixels rather than copying them, so `icon` has to outlive
        // it, as a parameter does a local.
        const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
            icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888));
        SDL_SetWindowIcon(window_.get(), surface.get());
    }

    [[nodiscard]] Viewport WindowView() const {
        SDL_Point size{};
        SDL_GetWindowSize(window_.get(), &size.x, &size.y);
        return {screen_, size.x, size.y};
    }

    [[nodiscard]] Viewport PixelView() const {
        SDL_Point size{};
        SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
        return {screen_, size.x, size.y};
    }

    /// A press or release ends the frame's input, so that the scene sees each where it happened.
    std::vector<InputEvent> PollInput() {
        std::vector<InputEvent> events;
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            // The current frame is still finished; Run checks the flag before starting the next.
            if (event.type == SDL_QUIT) closing_ = true;
            // Resizing or uncovering can spoil the window while the scene stays the same. With the
            // shown list empty, the next picture is painted again.
            if (event.type == SDL_WINDOWEVENT) shown_.clear();
            if (std::optional<InputEvent> input = TranslateEvent(event, WindowView()))
                events.push_back(std::move(*input));
            // Later events wait in SDL's queue, so a press and release that arrive together reach
            // the scene in two successive frames.
            if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) break;
        }
        return events;
    }

    /// Answers whether the picture had changed.
    bool Present(Scene& scene) {
        scene.Draw(next_);
        if (next_ == shown_) return false;
        // Only the first paint gets Pace::Whole; the exchange leaves Smooth for all later ones.
        const bool whole = painter_.Paint(next_, PixelView(), std::exchange(pace_, Pace::Smooth));
        SDL_RenderPresent(renderer_.get());
        shown_.swap(next_);
        // An unfinished picture must not count as shown, or a still scene would never get the rest
        // painted.
        if (!whole) shown_.clear();
        return true;
    }

    // Order matters: members are built from here down and destroyed in reverse. SDL's video starts
    // before the window and quits last, and the typesetter and renderer outlive the painter that
    // is built on them.
    Video video_;
    std::filesystem::path dataFolder_;
    sdl::Window window_;
    sdl::Renderer renderer_;
    Typesetter typesetter_;
    Painter painter_;
    Mixer mixer_;
    std::random_device entropy_;
    Vec2 screen_;
    Pace pace_ = Pace::Whole;  ///< The first picture appears all at once.
    DrawList shown_;
    DrawList next_;
    bool closing_ = false;
};

}  // namespace

void RunOnDesktop(const DesktopOptions& options, const AssetStore& assets,
                  const std::function<void()>& assemble) {
    // The host exists before `assemble` runs, and Run picks up the current scene only afterwards.
    DesktopHost host(options, assets);
    assemble();
    host.Run();
}

}  // namespace quorvane
