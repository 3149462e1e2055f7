/// Mutates a record one value at a time. Its objects and lists are nested as JSON texts inside strings, so
/// flipping bytes would seldom get past the escapes.
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace quorvane::fuzz {
namespace {

using Json = nlohmann::ordered_json;

/// At and around the limits that the readers set.
constexpr std::int64_t kEdges[] = {-10'000'000, -2,           -1,         0,          90,
                                   100,         100'000,      10'000'000, 10'000'001, 1'000'000'000,
                                   INT32_MAX,   INT64_MAX / 2};
constexpr std::size_t kSmallNumbers = 50;
/// How much a text may grow in one mutation.
constexpr std::size_t kGrowth = 32;

/// Words that the seeds lack, or hold elsewhere.
constexpr const char* kWords[] = {"",      "[]",      "{}",         "NULL",         "True",
                                  "False", "0.5",     "1E-30",      "NaN",          "铁戟",
                                  "素琴",  "若溪",    "RuneShop",   "Tavern",       "Trainer",
                                  "Town",  "Rebirth", "BranchRoad", "JourneyEvent", "BossMonster"};

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    std::string Mutated(std::string text) {
        Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (json.is_structured() && !OneIn(30)) {
            MutateContainer(json);
            return Dump(json);
        }
        if (OneIn(2)) return std::to_string(Number());
        if (OneIn(2)) return kWords[Below(std::size(kWords))];

        const std::size_t size = text.size();
        text.resize(size + kGrowth);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
        return text;
    }

private:
    std::size_t Below(std::size_t count) { return random_() % count; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

    std::int64_t Number() {
        return OneIn(2) ? kEdges[Below(std::size(kEdges))] : static_cast<std::int64_t>(Below(kSmallNumbers));
    }

    Json::iterator AnyItem(Json& container) {
        return std::next(container.begin(), static_cast<std::ptrdiff_t>(Below(container.size())));
    }

    /// The longer of two items: the heroes take up one key of a journey, but most of its text.
    Json::iterator LikelyItem(Json& container) {
        const auto a = AnyItem(container);
        const auto b = AnyItem(container);
        return Dump(*a).size() >= Dump(*b).size() ? a : b;
    }

    void MutateContainer(Json& container) {
        if (container.empty()) {
            container = Json::array({Number()});
        } else if (OneIn(15)) {
            container.erase(AnyItem(container));
        } else if (OneIn(15)) {
            Json copy = *AnyItem(container);
            if (container.is_array()) return container.push_back(std::move(copy));
            *AnyItem(container) = std::move(copy);
        } else {
            MutateValue(*LikelyItem(container));
        }
    }

    void MutateValue(Json& value) {
        if (value.is_structured()) return MutateContainer(value);
        if (OneIn(50)) {
            value = nullptr;
        } else if (value.is_number()) {
            value = Number();
        } else {
            value = Mutated(value.is_string() ? value.get<std::string>() : "");
        }
    }

    std::mt19937 random_;
};

}  // namespace
}  // namespace quorvane::fuzz

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    const std::string text = quorvane::fuzz::Mutator(seed).Mutated({data, data + size});
    if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(text, data);
    return text.size();
}
