#pragma once

#include <array>
#include <vector>

/// A small, dark room for one ear: damped echoes side by side, smeared by two all-pass delays.
class Reverb {
public:
    /// By then an echo has died away.
    static constexpr double tailSeconds = 0.9;

    /// Two ears whose delays differ by a few samples hear a wide room.
    explicit Reverb(std::size_t extraDelay);

    float Pass(float input);

private:
    struct Delay {
        std::vector<float> line;
        std::size_t at = 0;
        float damped = 0;

        float& Advance();
    };

    std::array<Delay, 6> echoes;
    std::array<Delay, 2> smears;
};
