#pragma once

#include <concepts>
#include <cstdint>

/// A set of the layers 0 to 31 that scene objects lie on.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::same_as<int> auto... layers) { return {((1u << layers) | ...)}; }

    constexpr bool Has(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1u); }
    constexpr bool operator==(const LayerMask&) const = default;
};
