/*
 * Keeps the pointer to the one running host: the constructor registers it, and the destructor
 * clears it.
 */
#include "engine/host.h"

#include <cmath>
#include <stdexcept>

namespace quorvane {
namespace {

Host*& CurrentHost() {
    static Host* host = nullptr;
    return host;
}

}  // namespace

Host& Host::Current() {
    if (CurrentHost() == nullptr) throw std::logic_error("no host is running");
    return *CurrentHost();
}

Host::Host() {
    // Throwing here skips `~Host`, so the first host stays registered.
    if (CurrentHost() != nullptr) throw std::logic_error("another host is running");
    CurrentHost() = this;
}

Host::~Host() { CurrentHost() = nullptr; }

Vec2 Host::ScreenFor(int width, int height) {
    // 1080 by 2400 pixels gives 1066.67, rounded to 1067; 1920 by 1080 gives 270, raised to 800.
    const float tall = std::round(kScreenWidth * static_cast<float>(height) / static_cast<float>(width));
    return {kScreenWidth, std::clamp(tall, kMinScreenHeight, kMaxScreenHeight)};
}

}  // namespace quorvane
