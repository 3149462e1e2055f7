/*
 * Drives the battle screen with a fixed frame time and made-up pointer events. Each helper steps
 * the current scene itself, so game time passes only as a test calls them. Clicks look up a shown
 * node by path and tap the centre of its rectangle, which means a hidden node throws instead of
 * being pressed.
 */
#include "support/scene_driver.h"

#include "battle/battle_screen.h"
#include "engine/run_state.h"
#include "engine/ui/label.h"
#include "foundation/message_queue.h"

namespace quorvane {
namespace {

constexpr float kFrame = 1.0f / 60;

class BareHost final : public Host {
public:
    // The run ends here, while the overrides and `seed_` still exist for anything that asks the
    // host during the ending.
    ~BareHost() override { EndRun(); }

    Vec2 ScreenSize() const override { return {kScreenWidth, kMinScreenHeight}; }
    std::chrono::system_clock::time_point Now() const override { return {}; }
    // Seeds run 1, 2, 3 and so on for each host, so a test gets the same ones every time.
    std::uint64_t NextSeed() override { return ++seed_; }
    std::filesystem::path DataFolder() const override { return testing::TempDir() + "quorvane"; }
    std::string Clipboard() const override { return {}; }
    void SetClipboard(const std::string&) override {}
    void SetTextInput(std::optional<Rect>) override {}
    Audio& Sound() override { throw std::logic_error("This host has no sound"); }
    GlyphMetrics& Glyphs() override { throw std::logic_error("This host has no glyphs"); }
    void Prefetch(Sprite, float) override {}

private:
    std::uint64_t seed_ = 0;
};

// Every event takes a frame of its own, so a press and its release are never in the same step.
void Send(const InputEvent& event) { Scene::Current().Step(kFrame, {&event, 1}); }

}  // namespace

SceneDriver::SceneDriver() : host_(std::make_unique<BareHost>()) {
    // Connected before the battle screen is added, so that an exception logged while it is built
    // fails the test too.
    LogMessageReceived().Connect(logListener_, [](const std::string& text, const std::string&, LogType type) {
        EXPECT_NE(type, LogType::Exception) << text;
    });
    AddBattleScreen(Root());
}

SceneDriver::~SceneDriver() = default;

void SceneDriver::Step() { Scene::Current().Step(kFrame); }

void SceneDriver::Wait(float seconds) {
    // The end is fixed once, and a wait of zero or less steps no frame.
    for (const double end = Scene::Current().Time() + seconds; Scene::Current().Time() < end;) Step();
}

void SceneDriver::WaitFor(std::string_view path) {
    // Gives up after 3600 frames, which is 60 seconds of game time; `Get` then throws if the node
    // is still not shown.
    for (int frame = 0; frame < 3600 && !Shown(path); ++frame) Step();
    Get(path);
}

void SceneDriver::Tap(Vec2 point) {
    Send(PointerPressed{point});
    Send(PointerReleased{point});
}

void SceneDriver::Drag(Vec2 from, Vec2 to) {
    Send(PointerPressed{from});
    // Holds the pointer still for about nine frames, then moves it to the target in one jump.
    Wait(0.15f);
    Send(PointerMoved{to});
    Send(PointerReleased{to});
}

void SceneDriver::Click(std::string_view path) { Tap(Get(path).ScreenRect().Center()); }

std::string SceneDriver::Text(std::string_view path) { return Get<Label>(path).text; }

std::vector<std::string> SceneDriver::TakeTips() {
    std::vector<std::string> tips;
    while (auto tip = MessageQueue::Pull(MessageQueueType::TipsShow)) tips.push_back(std::move(*tip));
    return tips;
}

}  // namespace quorvane
