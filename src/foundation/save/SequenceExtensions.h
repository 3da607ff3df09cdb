#pragma once

#include <iterator>
#include <ranges>

#include "platform/services/Random.h"
#include "platform/services/Services.h"

/// Operations on sequences.
struct SequenceExtensions {
    /// A copy of a uniformly drawn element; the type's empty value for an empty sequence.
    template <std::ranges::forward_range Sequence>
    static std::ranges::range_value_t<Sequence> RandomAt(const Sequence& sequence) {
        const int count = static_cast<int>(std::ranges::distance(sequence));
        if (count == 0) return {};
        return *std::ranges::next(std::ranges::begin(sequence), Service<Random>().Int(0, count));
    }
};
