/*
 * Runs the scene without a display, one frame at a time, on a simulated clock. Posted events wait
 * in a queue until `Step` advances the clock and hands them to the current scene. Taps, drags and
 * presses are built from posting and stepping, and a press first looks for a point where the node
 * is the front target. Waiting is measured in scene time, while `Now` follows the host's own count
 * of microseconds.
 */
#include "engine/headless/headless_host.h"

#include <stdexcept>
#include <utility>

#include "engine/desktop/offscreen.h"
#include "engine/run_state.h"

namespace quorvane {
namespace {

using namespace std::chrono_literals;

// A fixed start keeps results that depend on the date the same from run to run.
constexpr auto kFirstMoment = std::chrono::sys_days(2025y / 6 / 15) + 12h;
constexpr int kDragSteps = 4;

}  // namespace

void RecordedAudio::PlayEffect(int channel, AudioClip clip) {
    lastEffect = clip;
    lastChannel = channel;
    ++effectsPlayed;
    // An effect started at scene time 2.0 keeps its channel busy until 2.5. `at` throws for a
    // channel out of range.
    busyUntil_.at(channel) = Scene::Current().Time() + 0.5;
}

bool RecordedAudio::IsPlaying(int channel) const { return Scene::Current().Time() < busyUntil_.at(channel); }

HeadlessHost::HeadlessHost(const AssetStore& assets, HeadlessOptions options)
    : assets_(assets),
      options_(std::move(options)),
      screen_(ScreenFor(options_.width, options_.height)),
      seeds_(options_.seed) {
    // The temporary folder is made only here, so a folder that the caller named stays when the
    // host goes.
    if (options_.dataFolder.empty()) options_.dataFolder = temporaryFolder_.emplace().Path();
    std::filesystem::create_directories(options_.dataFolder);
}

// `EndRun` is called while the members still exist and `Host::Current` still answers; the base
// destructor clears the current host afterwards.
HeadlessHost::~HeadlessHost() { EndRun(); }

void HeadlessHost::Step(float deltaTime) {
    ++frames_;
    // The fraction is cut off: a frame of 1/60 s adds 16666 microseconds, and sixty of them add
    // 999960.
    elapsedMicros_ += static_cast<std::int64_t>(deltaTime * 1e6f);
    // The queue is emptied before the scene runs, so an event posted during this step waits for
    // the next one.
    Scene::Current().Step(deltaTime, std::exchange(events_, {}));
}

void HeadlessHost::StepFor(float seconds) {
    StepUntil([] { return false; }, seconds);
}

bool HeadlessHost::StepUntil(const std::function<bool()>& condition, float seconds) {
    const double end = Scene::Current().Time() + seconds;
    while (!condition()) {
        // The condition is tested before the time, so one that already holds costs no frame, and
        // one met by the last frame still counts.
        if (Scene::Current().Time() >= end) return false;
        Step();
    }
    return true;
}

void HeadlessHost::Tap(Vec2 point) {
    Post(PointerPressed{point});
    Step();
    Post(PointerReleased{point});
    Post(PointerLeft{});
    Step();
}

void HeadlessHost::Drag(Vec2 from, Vec2 to) {
    Post(PointerPressed{from});
    Step();
    for (int step = 1; step <= kDragSteps; ++step) {
        // A drag from x = 0 to x = 100 visits 25, 50, 75 and 100, with 0.1 s for each move.
        Post(PointerMoved{from + (to - from) * (static_cast<float>(step) / kDragSteps)});
        Step(0.1f);
    }
    Post(PointerReleased{to});
    Post(PointerLeft{});
    Step();
}

std::optional<Vec2> HeadlessHost::ReachablePoint(const Node& node) {
    if (!node.IsShown()) return std::nullopt;
    const Rect rect = node.ScreenRect();
    // The centre is tried first. The other spots find a node that is covered only in part.
    for (const Vec2 spot :
         {Vec2{0.5f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.1f, 0.9f}}) {
        const std::vector<Node*> targets = Scene::Current().TargetsAt(rect.At(spot));
        if (!targets.empty() && targets.front() == &node) return rect.At(spot);
    }
    return std::nullopt;
}

bool HeadlessHost::TryPress(const Node& node) {
    const std::optional<Vec2> point = ReachablePoint(node);
    if (point) Tap(*point);
    return point.has_value();
}

bool HeadlessHost::TryPress(std::string_view path) {
    const Node* node = Scene::Current().Root().FindShown(path);
    return node != nullptr && TryPress(*node);
}

void HeadlessHost::Press(std::string_view path) {
    if (!TryPress(path)) throw std::runtime_error(std::string(path) + " is not shown, or cannot be reached");
}

const Offscreen& HeadlessHost::Paint(Pace pace) {
    // Made at the first painting, so a host that never paints does without it.
    if (!offscreen_)
        offscreen_ = std::make_unique<Offscreen>(options_.width, options_.height, assets_, Fonts());
    DrawList list;
    Scene::Current().Draw(list);
    offscreen_->Paint(list, screen_, pace);
    return *offscreen_;
}

void HeadlessHost::SavePng(const std::filesystem::path& file) { Paint().SavePng(file); }

std::chrono::system_clock::time_point HeadlessHost::Now() const {
    // Reads only a constant and an atomic, which is why other threads may ask while the main one
    // steps.
    return kFirstMoment + std::chrono::microseconds(elapsedMicros_);
}

Typesetter& HeadlessHost::Fonts() {
    if (!typesetter_) typesetter_ = std::make_unique<Typesetter>(assets_);
    return *typesetter_;
}

GlyphMetrics& HeadlessHost::Glyphs() { return Fonts(); }

void HeadlessHost::Prefetch(Sprite sprite, float scale) {
    if (offscreen_) offscreen_->Prefetch(sprite, scale, screen_);
}

}  // namespace quorvane
