/// A list of listeners, each of which lasts as long as its owner.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/handle.h"

namespace quorvane {

template <class... Args>
class Signal {
public:
    void Connect(const Tracked& owner, std::function<void(Args...)> listener) {
        std::erase_if(slots_, [](const Slot& slot) { return slot.life.expired(); });
        slots_.push_back({&owner, owner.Lifetime(), std::move(listener)});
    }

    void Disconnect(const Tracked& owner) {
        std::erase_if(slots_, [&](const Slot& slot) { return slot.owner == &owner; });
    }

    /// Runs the listeners in the order connected. They may connect, disconnect and emit.
    void Emit(const Args&... args) const {
        const std::vector<Slot> snapshot = slots_;
        for (const Slot& slot : snapshot) {
            if (!slot.life.expired()) slot.listener(args...);
        }
    }

    [[nodiscard]] bool Empty() const {
        return std::ranges::all_of(slots_, [](const Slot& slot) { return slot.life.expired(); });
    }

private:
    struct Slot {
        const Tracked* owner;
        std::weak_ptr<const void> life;
        std::function<void(Args...)> listener;
    };

    std::vector<Slot> slots_;
};

}  // namespace quorvane
