/// How values become the texts of a record and back.
///
/// A record is a JSON object whose values are all strings: a nested object or list is stored as its own JSON
/// text. Each object's keys are listed once, in a function that is run with a `FieldWriter` to write the
/// object and with a `FieldReader` to read it. Reading throws `RecordError` at the first thing that is
/// unsound.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gamedata/name_table.h"
#include "gamedata/records/record_error.h"

namespace quorvane::records {

template <class T>
struct Codec {
    std::function<std::string(const T&)> write;
    std::function<T(std::string_view)> read;
};

/// Far above anything that play reaches, and low enough that sums and rewards cannot overflow.
inline constexpr int kMaxAmount = 10'000'000;
/// Leaves room to add days to any stored time.
inline constexpr std::int64_t kLatestTime = std::numeric_limits<std::int64_t>::max() / 2;

/// Throws `RecordError` with the complaint unless `sound`.
void Require(bool sound, std::string_view complaint);
/// Throws `RecordError` unless the value lies in the range, both ends included.
void RequireWithin(std::int64_t value, std::int64_t least, std::int64_t most, std::string_view what);
/// Throws `RecordError` for a name that is no known hero, effect or whatever `what` says.
void RequireKnown(bool known, std::string_view what, std::string_view name);

Codec<std::string> Text();
Codec<int> Integer(int least, int most);
/// Unix milliseconds.
Codec<std::int64_t> Timestamp();
/// At most seven significant digits. Written with "." and read with "." or ",".
Codec<float> Real(float least, float most);
/// "True" or "False", read in any case.
Codec<bool> Boolean();
/// A member's name, also read from its number. `names` lists the members from `first` on, and must outlive
/// it.
Codec<int> MemberName(std::span<const std::string_view> names, int first);

Codec<std::vector<std::string>> TextList();
/// The members of an object, in order. One that is not a string has no text, and is written as null.
using Members = NameTable<std::optional<std::string>>;
Codec<Members> MemberTable();

// These hold JSON numbers, not strings.
Codec<std::vector<int>> NumberList();
Codec<std::vector<std::vector<int>>> NumberLists();
Codec<NameTable<int>> NumberTable();
Codec<std::map<int, std::map<int, int>>> NumberTables();

/// Reads the text that stands under `key`, naming the key in any complaint.
template <class T>
T ReadUnder(std::string_view key, const std::optional<std::string>& text, const Codec<T>& codec) {
    try {
        Require(text.has_value(), "not a string");
        return codec.read(*text);
    } catch (const RecordError& error) {
        throw RecordError(std::string(key) + ": " + error.what());
    }
}

/// Stores a `T` as the `Stored` that stands for it.
template <class T, class Stored, class ToStored, class FromStored>
Codec<T> StoredAs(Codec<Stored> stored, ToStored toStored, FromStored fromStored) {
    return {[write = std::move(stored.write), toStored = std::move(toStored)](const T& value) {
                return write(toStored(value));
            },
            [read = std::move(stored.read), fromStored = std::move(fromStored)](std::string_view text) -> T {
                return fromStored(read(text));
            }};
}

/// Stores a list of `T` as the list of what stands for each.
template <class T, class Stored, class ToStored, class FromStored>
Codec<std::vector<T>> EachStoredAs(Codec<std::vector<Stored>> stored, ToStored toStored,
                                   FromStored fromStored) {
    return StoredAs<std::vector<T>>(
        std::move(stored),
        [toStored](const std::vector<T>& values) {
            std::vector<Stored> items;
            for (const T& value : values) items.emplace_back(std::invoke(toStored, value));
            return items;
        },
        [fromStored](const std::vector<Stored>& items) {
            std::vector<T> values;
            for (const Stored& item : items) values.push_back(fromStored(item));
            return values;
        });
}

template <class Enum>
Codec<Enum> AsEnum(Codec<int> number) {
    return StoredAs<Enum>(
        std::move(number), [](Enum value) { return static_cast<int>(value); },
        [](int value) { return static_cast<Enum>(value); });
}

/// An array of the items' texts.
template <class T>
Codec<std::vector<T>> ListOf(Codec<T> item) {
    return EachStoredAs<T>(TextList(), std::move(item.write), std::move(item.read));
}

/// An object from names to the items' texts.
template <class T>
Codec<NameTable<T>> TableOf(const Codec<T>& item) {
    return StoredAs<NameTable<T>>(
        MemberTable(),
        [item](const NameTable<T>& table) {
            Members members;
            for (const auto& [name, value] : table) members[name] = item.write(value);
            return members;
        },
        [item](const Members& members) {
            NameTable<T> table;
            for (const auto& [name, text] : members) table[name] = ReadUnder(name, text, item);
            return table;
        });
}

class FieldWriter {
public:
    template <class T>
    void Required(std::string_view key, const T& value, const Codec<T>& codec) {
        members_[key] = codec.write(value);
    }

    /// A key that a record may lack. It is written if `wanted`; answers whether it was.
    template <class T>
    bool Optional(std::string_view key, const T& value, const Codec<T>& codec, bool wanted = true) {
        if (wanted) Required(key, value, codec);
        return wanted;
    }

    /// A key that is left out for "none".
    template <class T>
    void WhenSet(std::string_view key, const std::optional<T>& value, const Codec<T>& codec) {
        if (value) Required(key, *value, codec);
    }

    /// A required key that holds null for "none".
    void Nullable(std::string_view key, const std::optional<std::string>& text) { members_[key] = text; }

    std::string Json() const { return MemberTable().write(members_); }

private:
    Members members_;
};

/// Leaves a value as it is if its optional key is absent, and ignores keys that it is not asked for.
class FieldReader {
public:
    explicit FieldReader(std::string_view json) : members_(MemberTable().read(json)) {}

    template <class T>
    void Required(std::string_view key, T& value, const Codec<T>& codec) const {
        value = ReadUnder(key, At(key), codec);
    }

    template <class T>
    bool Optional(std::string_view key, T& value, const Codec<T>& codec, bool /*wanted*/ = true) const {
        if (Has(key)) Required(key, value, codec);
        return Has(key);
    }

    template <class T>
    void WhenSet(std::string_view key, std::optional<T>& value, const Codec<T>& codec) const {
        if (Has(key)) value = ReadUnder(key, At(key), codec);
    }

    void Nullable(std::string_view key, std::optional<std::string>& text) const { text = At(key); }

private:
    bool Has(std::string_view key) const { return members_.Find(key) != nullptr; }
    const std::optional<std::string>& At(std::string_view key) const;

    Members members_;
};

/// An object whose keys `listFields(fields, value)` lists.
template <class T, class ListFields>
Codec<T> ObjectOf(ListFields listFields) {
    return {[listFields](const T& value) {
                FieldWriter fields;
                listFields(fields, value);
                return fields.Json();
            },
            [listFields](std::string_view json) {
                const FieldReader fields(json);
                T value{};
                listFields(fields, value);
                return value;
            }};
}

}  // namespace quorvane::records
