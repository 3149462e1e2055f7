/// The three ways in which the rules turn a real number into an integer. Each saturates, and maps NaN to 0.
#pragma once

#include <cmath>
#include <limits>

namespace quorvane {

/// Toward zero.
inline int Truncate(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    if (value >= Limits::max()) return Limits::max();
    if (value <= Limits::min()) return Limits::min();
    return static_cast<int>(value);
}

inline int RoundUp(double value) { return Truncate(std::ceil(value)); }

/// To the nearest, halves to the even neighbour.
inline int RoundHalfEven(double value) { return Truncate(std::nearbyint(value)); }

}  // namespace quorvane
