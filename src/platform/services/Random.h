#pragma once

#include <cstdint>

/// Seeded draws that repeat on every machine. The rules draw from `Service<Random>()`; decoration (particles, blinking)
/// keeps a generator of its own, so that changing a look never changes a game.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state(seed) {}

    /// From `min` up to but never `max`; `min` when the range is empty.
    int Int(int min, int max);
    /// From `min` to `max`, both included.
    float Float(float min, float max);
    std::uint64_t Bits();

private:
    std::uint64_t state;
};
