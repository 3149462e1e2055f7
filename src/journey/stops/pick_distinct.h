/// The draw by which every stop makes its offer.
#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <vector>

#include "foundation/common_util.h"

namespace quorvane {

/// The candidates at `count` different positions, in the order drawn; all of them if there are fewer.
template <std::ranges::random_access_range Candidates>
auto PickDistinct(int count, const Candidates& candidates) {
    const int available = static_cast<int>(std::ranges::size(candidates));
    std::vector<int> taken;
    std::vector<std::ranges::range_value_t<Candidates>> picked;
    while (std::ssize(picked) < std::min(count, available)) {
        const int position = CommonUtil::GetRandomInt(0, available);
        if (std::ranges::count(taken, position) > 0) continue;
        taken.push_back(position);
        picked.push_back(candidates[position]);
    }
    return picked;
}

}  // namespace quorvane
