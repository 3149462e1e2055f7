/*
 * Shows a popup with a poster, a countdown bar and a skip button, run by a component attached to
 * the popup. Each update takes the frame's time off the countdown. Running out of time or pressing
 * skip destroys the popup and gives the outcome to the one-shot that the opener returned to its
 * caller.
 */
#include "platform/local/advert_card.h"

#include <fmt/format.h>

#include <cmath>

#include "look/widgets.h"

namespace quorvane {
namespace {

constexpr float kSeconds = 3;

struct AdvertView {
    Bar& countdown;
    Button& skip;
};

class AdvertCardController final : public Component {
public:
    AdvertCardController(Node& node, const AdvertView& view, OneShot<AdvertEnd> end)
        : Component(node), view_(view), end_(std::move(end)) {
        view_.skip.onClick = [this] { Close(AdvertEnd::Skipped); };
        ShowCountdown();
    }

    void Update(float deltaTime) override {
        secondsLeft_ -= deltaTime;
        if (secondsLeft_ <= 0) return Close(AdvertEnd::Watched);
        ShowCountdown();
    }

private:
    void ShowCountdown() const {
        // Grows from 0 to 1 as the time runs out: with 1.5 of the 3 seconds left, the bar is half
        // full.
        view_.countdown.SetRatio(1 - secondsLeft_ / kSeconds);
        // Rounded up, so 2.1 seconds left reads as 3, and the text never shows 0 while the card is
        // counting.
        view_.countdown.label.text = fmt::format("{:.0f} 秒后获得奖励", std::ceil(secondsLeft_));
    }

    void Close(AdvertEnd how) const {
        GetNode().Destroy();
        end_.Give(how);
    }

    AdvertView view_;
    OneShot<AdvertEnd> end_;
    float secondsLeft_ = kSeconds;
};

void AddPoster(Panel& panel) {
    auto& poster = panel.Add<Image>("ImgPoster", {Anchor::kTop, {0, -42}, {344, 250}}, Art::kInset);
    // The rays and the chest share a centre 106 units below the poster's top: 6 + 200 / 2 and 31 +
    // 150 / 2. Move or resize them together.
    poster.Add<Image>("ImgRays", {Anchor::kTop, {0, -6}, {200, 200}}, Art::kRays);
    poster.Add<Image>("ImgChest", {Anchor::kTop, {0, -31}, {150, 150}}, Sprite{"ui/box-5"});
    poster.Add<Label>("TxtSlogan", {Anchor::kBottom, {0, 12}, {320, 32}}, Style::kOnInset.Sized(20),
                      "歇一歇脚，好礼马上就到！");
}

AdvertView BuildView(Panel& panel) {
    AddPoster(panel);
    return {
        .countdown = panel.Add<Bar>("BarCountdown", {Anchor::kBottom, {0, 88}, {344, 28}}, Palette::kGold),
        .skip = panel.Add<Button>("BtnSkip", {Anchor::kBottom, {0, 26}, {220, 48}}, "跳过，放弃奖励"),
    };
}

}  // namespace

OneShot<AdvertEnd> OpenAdvertCard(Node& layer) {
    const OneShot<AdvertEnd> end;
    auto& card = layer.Add<Popup>("AdvertCard", Fill(), Vec2{400, 422}, "广告");
    card.Attach<AdvertCardController>(BuildView(card.panel), end);
    card.Show();
    return end;
}

}  // namespace quorvane
