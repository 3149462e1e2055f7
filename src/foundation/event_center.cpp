/*
 * Keeps the table behind the broadcast hub and words its errors. The templates in the header store
 * one type-erased signal per event number here, and turn to the throwing functions when a signal's
 * type does not fit or nobody listens.
 */
#include "foundation/event_center.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "engine/run_state.h"

namespace quorvane {
namespace {

struct EventTable {
    std::map<int, std::any> entries;
};

}  // namespace

// An unknown event gets an empty entry on first access, so callers test `has_value()`, not
// presence.
std::any& EventCenter::Entry(EventKey event) { return RunState<EventTable>().entries[event.value]; }

void EventCenter::ThrowMismatch(EventKey event, Use use, const std::type_info& offered) {
    const std::any& entry = Entry(event);
    // Only removal can get here with an empty entry: adding fills it first, and broadcasting skips
    // it.
    if (!entry.has_value()) throw std::logic_error(fmt::format("移除监听错误：没有事件码{}", event.name));
    const char* text = "广播事件错误：事件{0}对应委托具有不同的类型";
    if (use == Use::Add) {
        text = "尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}";
    } else if (use == Use::Remove) {
        text = "移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}";
    }
    throw std::logic_error(fmt::format(fmt::runtime(text), event.name, entry.type().name(), offered.name()));
}

void EventCenter::ThrowNoListener(EventKey event) {
    throw std::logic_error(fmt::format("移除监听错误：事件{}没有对应的委托", event.name));
}

}  // namespace quorvane
