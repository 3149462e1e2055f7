/*
 * Turns single values, lists and tables into record texts and back. Each factory returns a pair of
 * closures: the writing one formats whatever value it is given, and the reading one enforces the
 * limits. Containers pass through the overloaded `ToJson` and `FromJson`, which call each other
 * for nested items, while `Parse` stands before all JSON reading and bounds its depth. A text that
 * breaks a rule ends in a `RecordError`, to which `FieldReader` and `ReadUnder` add the key.
 */
#include "gamedata/records/codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace quorvane::records {
namespace {

using Json = nlohmann::ordered_json;

// The whole text must be the number: `from_chars` skips no blanks and takes no plus sign, so "", "
// 5", "+5" and "12a" all fail, as does a number too large for the type.
template <class Number>
Number ParseNumber(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    Require(error == std::errc{} && stop == end, "not a number");
    return number;
}

template <class Number>
Codec<Number> Whole(Number least, Number most) {
    // Writing checks no range, so a value outside the limits is noticed only when the text is
    // read.
    return {[](Number value) { return fmt::to_string(value); },
            [least, most](std::string_view text) {
                const auto value = ParseNumber<Number>(text);
                RequireWithin(value, least, most, "the value");
                return value;
            }};
}

// `lowerCase` must already be in lower case, as only the characters of `text` are lowered. They
// are taken as unsigned because `tolower` is undefined for negative values.
bool IsWord(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

// What the JSON containers hold, each way. Unlike the library's own conversions these never narrow a number.

Json ToJson(int number) { return number; }
Json ToJson(const std::string& text) { return text; }
// A missing text becomes null, which `FromJson` turns back into a missing text.
Json ToJson(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

template <class T>
Json ToJson(const std::vector<T>& list) {
    // Starting from an explicit array makes an empty list "[]"; a default `Json` would be null,
    // which `FromJson` refuses.
    Json array = Json::array();
    for (const T& item : list) array.push_back(ToJson(item));
    return array;
}

// The constraint admits only types whose items are pairs. Number keys become strings, so {1: {2:
// 3}} is written as {"1":{"2":3}}.
template <class Table>
requires requires(Table table) { table.begin()->second; }
Json ToJson(const Table& table) {
    Json object = Json::object();
    for (const auto& [key, value] : table) object[fmt::to_string(key)] = ToJson(value);
    return object;
}

void FromJson(const Json& json, int& number) {
    Require(json.is_number_integer(), "not a whole number");
    // A double holds every `int` exactly and takes larger 64-bit numbers without wrapping, so the
    // range test sees the true size. 4294967297 is refused here rather than cut down to 1.
    const auto wide = json.get<double>();
    Require(wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max(),
            "too large a number");
    number = json.get<int>();
}

void FromJson(const Json& json, std::string& text) {
    Require(json.is_string(), "not a string");
    text = json.get<std::string>();
}

// Anything but a string leaves the text unset and raises no error here. The complaint comes from
// `ReadUnder`, and only if the key is asked for.
void FromJson(const Json& json, std::optional<std::string>& text) {
    if (json.is_string()) text = json.get<std::string>();
}

template <class T>
void FromJson(const Json& json, std::vector<T>& list) {
    Require(json.is_array(), "not a JSON array");
    for (const Json& item : json) FromJson(item, list.emplace_back());
}

const Json::object_t& MembersOf(const Json& json) {
    Require(json.is_object(), "not a JSON object");
    return json.get_ref<const Json::object_t&>();
}

template <class T>
void FromJson(const Json& json, NameTable<T>& table) {
    for (const auto& [key, value] : MembersOf(json)) FromJson(value, table[key]);
}

template <class T>
void FromJson(const Json& json, std::map<int, T>& table) {
    // JSON keys are strings, so each must parse fully as an `int` before it can index the table.
    for (const auto& [key, value] : MembersOf(json)) FromJson(value, table[ParseNumber<int>(key)]);
}

/// No text of a record nests deeper. The library copies values recursively, so depth would cost stack.
constexpr int kMaxDepth = 16;

Json Parse(std::string_view text) {
    // Throwing from the callback stops the parser as soon as the limit is passed, before a deep
    // value exists to be copied. Nested records are stored as strings, so each of them starts its
    // own count.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        Require(depth <= kMaxDepth, "nested too deeply");
        return true;
    };
    // With exceptions off, a syntax error yields a discarded value, which the next line turns into
    // a `RecordError` instead of the library's own exception.
    Json json = Json::parse(text, limitDepth, /*allow_exceptions=*/false);
    Require(!json.is_discarded(), "not JSON");
    return json;
}

template <class T>
Codec<T> JsonText() {
    return {[](const T& value) { return ToJson(value).dump(); },
            [](std::string_view text) {
                T value;
                FromJson(Parse(text), value);
                return value;
            }};
}

}  // namespace

void Require(bool sound, std::string_view complaint) {
    if (!sound) throw RecordError(std::string(complaint));
}

// Everything is widened to 64 bits so that amounts, times and container sizes can share one check.
void RequireWithin(std::int64_t value, std::int64_t least, std::int64_t most, std::string_view what) {
    if (value < least || value > most) {
        throw RecordError(fmt::format("{} is {}, outside {} to {}", what, value, least, most));
    }
}

void RequireKnown(bool known, std::string_view what, std::string_view name) {
    if (!known) throw RecordError(fmt::format("unknown {} \"{}\"", what, name));
}

Codec<std::string> Text() {
    return {[](const std::string& text) { return text; },
            [](std::string_view text) { return std::string(text); }};
}

Codec<int> Integer(int least, int most) { return Whole(least, most); }

// The type is spelled out because 0 is an `int` and would not deduce to the same type as the upper
// limit.
Codec<std::int64_t> Timestamp() { return Whole<std::int64_t>(0, kLatestTime); }

Codec<float> Real(float least, float most) {
    // Large values switch to an exponent: 10000000 is written as "1E+07", which `from_chars` reads
    // back.
    return {[](float value) { return fmt::format("{:.7G}", value); },
            [least, most](std::string_view text) {
                std::string dotted(text);
                // `from_chars` knows only the point. "1,5" becomes "1.5", while "1,234.5" becomes
                // "1.234.5" and fails at the second point.
                std::ranges::replace(dotted, ',', '.');
                const auto value = ParseNumber<float>(dotted);
                // Testing for inside rather than outside also rejects "nan", for which both
                // comparisons are false. `RequireWithin` would not do, as it takes whole numbers.
                if (value >= least && value <= most) return value;
                throw RecordError(fmt::format("the value is {}, outside {} to {}", value, least, most));
            }};
}

Codec<bool> Boolean() {
    return {[](bool value) { return value ? "True" : "False"; },
            [](std::string_view text) {
                Require(IsWord(text, "true") || IsWord(text, "false"), "neither True nor False");
                return IsWord(text, "true");
            }};
}

Codec<int> MemberName(std::span<const std::string_view> names, int first) {
    const int last = first + static_cast<int>(names.size()) - 1;
    return {[=](int value) {
                // This guards the index below; a value outside the list is written in digits
                // instead.
                if (value < first || value > last) return fmt::to_string(value);
                return std::string(names[static_cast<std::size_t>(value - first)]);
            },
            [=](std::string_view text) {
                // Tries each member's name and its digits in turn. With five names from 1 on, both
                // the third name and "3" give 3; if nothing matches, `value` ends at 6, one past
                // `last`, and is refused. The bound is tested first, so the index stays inside
                // `names`.
                int value = first;
                while (value <= last && text != names[static_cast<std::size_t>(value - first)] &&
                       text != fmt::to_string(value))
                    ++value;
                RequireKnown(value <= last, "member", text);
                return value;
            }};
}

Codec<std::vector<std::string>> TextList() { return JsonText<std::vector<std::string>>(); }
Codec<Members> MemberTable() { return JsonText<Members>(); }
// Only the range of `int` is checked here; tighter limits are left to whoever uses the numbers.
Codec<std::vector<int>> NumberList() { return JsonText<std::vector<int>>(); }
Codec<std::vector<std::vector<int>>> NumberLists() { return JsonText<std::vector<std::vector<int>>>(); }
Codec<NameTable<int>> NumberTable() { return JsonText<NameTable<int>>(); }
Codec<std::map<int, std::map<int, int>>> NumberTables() {
    return JsonText<std::map<int, std::map<int, int>>>();
}

// Tells an absent key, which throws, from a key without a text, which is returned unset. It runs
// before `ReadUnder` is entered, so it puts the key into the message itself. The reference points
// into the reader and lasts no longer than it.
const std::optional<std::string>& FieldReader::At(std::string_view key) const {
    const auto* text = members_.Find(key);
    if (text == nullptr) throw RecordError(fmt::format("{}: missing", key));
    return *text;
}

}  // namespace quorvane::records
