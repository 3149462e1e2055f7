/// A small table keyed by hero name that keeps the order in which names were added.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane {

template <typename Value>
class NameTable {
public:
    using Entry = std::pair<std::string, Value>;

    /// The value of `name`, which is added at the end if it is new.
    Value& operator[](std::string_view name) {
        const auto found = std::ranges::find(entries_, name, &Entry::first);
        return found != entries_.end() ? found->second : entries_.emplace_back(name, Value{}).second;
    }

    /// The value of `name`, or null.
    const Value* Find(std::string_view name) const {
        const auto found = std::ranges::find(entries_, name, &Entry::first);
        return found != entries_.end() ? &found->second : nullptr;
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool operator==(const NameTable&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace quorvane
