#pragma once

#include <algorithm>
#include <limits>

/// The whole part of `value`, or the nearest int when it has none; 0 for NaN. For sums and conversions of stored
/// numbers, which can be anything.
constexpr int SaturatedInt(double value) {
    using Limits = std::numeric_limits<int>;
    return value == value ? static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max())) : 0;
}

/// Raises a stored counter by one, stopping at the largest int.
constexpr void CountUp(int& counter) {
    counter = SaturatedInt(counter + 1.0);
}
