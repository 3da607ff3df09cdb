#pragma once

#include <algorithm>

/// The amount brought within 0 to `max`. NaN, which only a damaged save can hold, counts as nothing.
template <class T>
T LimitedAmount(T amount, T max) {
    return amount >= 0 ? std::min(amount, max) : 0;
}
