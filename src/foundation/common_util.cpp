/*
 * Draws random numbers, wires the arrows of paged lists and tears down scene objects. GetRandomInt
 * advances one shared generator, and GetRandomIndex draws through it, so the order of calls
 * decides the results of both. GetRandomFloat takes its bits from the host instead.
 * DestroyGameObject and RemoveAllChildren call each other, so a tree goes from its leaves up.
 */
#include "foundation/common_util.h"

#include <random>

#include "engine/host.h"
#include "engine/run_state.h"
#include "engine/scene/node.h"
#include "foundation/tweens.h"

namespace quorvane::CommonUtil {
namespace {

/// The standard distributions differ between libraries, so draws are made from the raw bits.
struct SharedRandom {
    std::mt19937_64 generator{Host::Current().NextSeed()};
};

}  // namespace

int GetRandomInt(int min, int max) {
    if (min >= max) return min;
    // Widened first because the span may not fit an int: from -2000000000 to 2000000000 it is
    // 4000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(RunState<SharedRandom>().generator() % span));
}

float GetRandomFloat(float min, float max) {
    if (min > max) return min;
    // The shift leaves 53 bits, as many as a double holds exactly, and the factor scales them to
    // at least 0 and below 1.
    const double unit = static_cast<double>(Host::Current().NextSeed() >> 11) * 0x1p-53;
    return static_cast<float>(unit * (double{max} - min) + min);
}

int GetRandomIndex(std::span<const int> arrProbability) {
    std::vector<int> runningSums;
    int total = 0;
    for (const int weight : arrProbability) runningSums.push_back(total += std::max(weight, 0));
    if (total == 0) return GetRandomInt(0, static_cast<int>(arrProbability.size()));
    // Finds the first sum above the draw. Weights {2, 0, 3} give sums {2, 2, 5}: draws 0 and 1
    // pick index 0, draws 2 to 4 pick index 2, and the zero weight is never picked.
    return static_cast<int>(std::ranges::upper_bound(runningSums, GetRandomInt(0, total)) -
                            runningSums.begin());
}

void WirePageArrows(int pageSize, int page, int count, const CallBack<int>& showPage, Node& upArrow,
                    Node& downArrow) {
    upArrow.SetActive(page != 0);
    // Captures a copy of `showPage`, as the click comes after this call has returned.
    upArrow.onClick = [showPage, page] { showPage(page - 1); };
    // (count - 1) / pageSize is the last page: 10 items by 5 give 9 / 5 = 1, so page 1 has no
    // next.
    downArrow.SetActive(page < (count - 1) / pageSize);
    downArrow.onClick = [showPage, page] { showPage(page + 1); };
}

void DestroyGameObject(Node* object) {
    if (object == nullptr) return;
    RemoveAllChildren(*object);
    AnimationPlayerController::RemoveGameObject(*object);
    object->Destroy();
}

void RemoveAllChildren(Node& parent) {
    for (const auto& child : parent.Children()) DestroyGameObject(child.get());
}

}  // namespace quorvane::CommonUtil
