#include "platform/audio/synth/Reverb.h"

namespace {

// Primes, so that the echoes never line up into a pitch.
constexpr std::array<std::size_t, 6> echoLengths{1087, 1213, 1327, 1451, 1583, 1721};
constexpr std::array<std::size_t, 2> smearLengths{547, 211};

/// Keeps dying echoes out of the denormal range, where arithmetic is slow.
constexpr float floorNoise = 1e-15f;

}  // namespace

Reverb::Reverb(std::size_t extraDelay) {
    for (std::size_t i = 0; i < echoes.size(); ++i) echoes[i].line.resize(echoLengths[i] + extraDelay);
    for (std::size_t i = 0; i < smears.size(); ++i) smears[i].line.resize(smearLengths[i] + extraDelay);
}

float Reverb::Pass(float input) {
    float sum = 0;
    for (Delay& echo : echoes) {
        float& slot = echo.Advance();
        echo.damped += 0.6f * (slot - echo.damped);
        sum += echo.damped;
        slot = input + floorNoise + 0.82f * echo.damped;
    }
    for (Delay& smear : smears) {
        float& slot = smear.Advance();
        const float delayed = slot;
        slot = sum + 0.6f * delayed;
        sum = delayed - 0.6f * slot;
    }
    return 0.25f * sum;
}

float& Reverb::Delay::Advance() {
    if (++at == line.size()) at = 0;
    return line[at];
}
