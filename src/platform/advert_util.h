/// Keeps one rewarded video loaded and plays it on request.
#pragma once

#include <functional>

namespace quorvane::AdvertUtil {

/// Starts the advert network.
void Init();

/// Drops the current advert and requests a fresh one.
void LoadAdvertisement();

/// Shows the advert; false when none is ready. `action` runs at most once, when the reward is verified,
/// which may be after the advert has closed. A development build runs it at once.
bool PlayAdvertisement(std::function<void()> action);

}  // namespace quorvane::AdvertUtil
