/// Rasterises sprites ahead of need, on a worker.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/asset_store.h"
#include "engine/desktop/bitmap.h"

namespace quorvane {

struct BakedSprite {
    Sprite sprite;
    float scale;
    SvgMeasures measures;
    Bitmap bitmap;
};

class SpriteBaker {
public:
    explicit SpriteBaker(const AssetStore& assets) : assets_(assets) {}

    /// Asks the worker for the sprite at `scale` pixels to the unit. One that cannot be read is passed over.
    void Order(Sprite sprite, float scale);
    /// What the worker has finished since the last call.
    std::vector<BakedSprite> Collect();

private:
    using Request = std::pair<Sprite, float>;

    void Work(const std::stop_token& stop);
    [[nodiscard]] std::optional<BakedSprite> Bake(const Request& request) const;

    const AssetStore& assets_;
    std::mutex mutex_;
    std::condition_variable_any ordered_;
    std::deque<Request> orders_;
    std::vector<BakedSprite> finished_;
    std::jthread worker_;
};

}  // namespace quorvane
