/// A small table keyed by unit ID whose order decides the battle's ties.
#pragma once

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quorvane {

/// Entries keep the order in which they were added, except that a new entry takes the place freed last.
template <class Value>
class SlotTable {
public:
    struct Entry {
        int id = kFree;
        Value value{};
    };

    /// Throws when the ID is already in the table.
    void Add(int id, Value value) {
        if (Find(id)) throw std::logic_error("A unit was entered twice in one table");
        if (freed_.empty()) return slots_.push_back({id, std::move(value)});
        slots_[freed_.back()] = {id, std::move(value)};
        freed_.pop_back();
    }

    void Remove(int id) {
        if (!Find(id)) return;
        const auto slot = std::ranges::find(slots_, id, &Entry::id);
        freed_.push_back(static_cast<std::size_t>(slot - slots_.begin()));
        *slot = {};
    }

    const Value* Find(int id) const {
        const auto slot = std::ranges::find(slots_, id, &Entry::id);
        return id == kFree || slot == slots_.end() ? nullptr : &slot->value;
    }
    Value* Find(int id) { return const_cast<Value*>(std::as_const(*this).Find(id)); }

    /// The entries in order; the table must not change while they are walked.
    auto Entries() const { return slots_ | std::views::filter(IsTaken); }
    auto Entries() { return slots_ | std::views::filter(IsTaken); }

private:
    static constexpr int kFree = 0;  // Unit IDs start at 1.

    static bool IsTaken(const Entry& entry) { return entry.id != kFree; }

    std::vector<Entry> slots_;
    std::vector<std::size_t> freed_;
};

}  // namespace quorvane
