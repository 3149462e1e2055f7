/// The broadcast hub through which screens open and refresh one another.
#pragma once

#include <any>
#include <functional>
#include <type_traits>

#include "engine/signal.h"
#include "foundation/event_define.h"

namespace quorvane {

/// Listeners run at once, in the order they subscribed. An error in one ends the broadcast.
class EventCenter {
public:
    /// The subscription ends with `owner`.
    template <class... Args>
    static void AddListener(Event<Args...> event, const Tracked& owner,
                            std::type_identity_t<CallBack<Args...>> callBack) {
        std::any& entry = Entry(event);
        if (!entry.has_value()) entry = Signal<Args...>();
        Listeners(event, Use::Add).Connect(owner, std::move(callBack));
    }

    /// As in `AddListener(EventDefine::OpenMallPanel, this, &MallController::Open)`.
    template <class... Args, class Owner, class Method>
    static void AddListener(Event<Args...> event, Owner* owner, Method method) {
        AddListener(event, *owner, CallBack<Args...>(std::bind_front(method, owner)));
    }

    template <class... Args>
    static void RemoveListener(Event<Args...> event, const Tracked& owner) {
        Signal<Args...>& listeners = Listeners(event, Use::Remove);
        if (listeners.Empty()) ThrowNoListener(event);
        listeners.Disconnect(owner);
        if (listeners.Empty()) Entry(event).reset();
    }

    template <class... Args>
    static void Broadcast(Event<Args...> event, std::type_identity_t<Args>... args) {
        if (Entry(event).has_value()) Listeners(event, Use::Broadcast).Emit(args...);
    }

private:
    enum class Use { Add, Remove, Broadcast };

    /// Arguments are checked by the compiler; this catches two events that were given one value.
    template <class... Args>
    static Signal<Args...>& Listeners(Event<Args...> event, Use use) {
        auto* listeners = std::any_cast<Signal<Args...>>(&Entry(event));
        if (listeners == nullptr) ThrowMismatch(event, use, typeid(Signal<Args...>));
        return *listeners;
    }

    static std::any& Entry(EventKey event);
    [[noreturn]] static void ThrowMismatch(EventKey event, Use use, const std::type_info& offered);
    [[noreturn]] static void ThrowNoListener(EventKey event);
};

}  // namespace quorvane
