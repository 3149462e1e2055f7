/*
 * Passes orders to one worker thread and hands its results back through Collect. The mutex guards
 * both the orders and the finished sprites.
 */
#include "engine/desktop/sprite_baker.h"

#include <algorithm>
#include <utility>

namespace quorvane {

void SpriteBaker::Order(Sprite sprite, float scale) {
    const std::scoped_lock lock(mutex_);
    const Request request{sprite, scale};
    // Drops an order that is waiting or being baked.
    if (std::ranges::find(orders_, request) != orders_.end()) return;
    orders_.push_back(request);
    // The thread starts with the first order.
    if (!worker_.joinable()) worker_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    ordered_.notify_one();
}

std::vector<BakedSprite> SpriteBaker::Collect() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(finished_, {});
}

void SpriteBaker::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // Stopping drops the orders that are still waiting.
    while (ordered_.wait(lock, stop, [this] { return !orders_.empty(); }) && !stop.stop_requested()) {
        const Request request = orders_.front();
        // Baking is slow, so Order and Collect must not wait for it.
        lock.unlock();
        std::optional<BakedSprite> baked = Bake(request);
        lock.lock();
        // Removed only now, so that Order can recognise the sprite while it is baked. New orders
        // join at the back, so the front is still this one.
        orders_.pop_front();
        if (baked) finished_.push_back(std::move(*baked));
    }
}

std::optional<BakedSprite> SpriteBaker::Bake(const Request& request) const {
    const auto [sprite, scale] = request;
    try {
        const std::string svg = assets_.Svg(sprite);
        return BakedSprite{sprite, scale, MeasureSvg(svg), RasteriseSvg(svg, scale).Trimmed()};
    } catch (const std::exception&) {
        return std::nullopt;  // The main thread meets the same error when it draws the sprite, and logs it.
    }
}

}  // namespace quorvane
