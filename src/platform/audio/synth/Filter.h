/*
 * Splits a signal sample by sample into low, band and high parts; `Tune` sets the coefficients and
 * `Pass` carries two states onward, so retuning midway keeps the signal's history.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/Recipe.h"
#include "platform/math/Math.h"

/// A two-pole state-variable filter, which stays stable while it is being retuned.
class Filter {
public:
    void Tune(float hertz, float resonance) {
        slope = std::tan(pi * std::clamp(hertz, 20.f, 18000.f) / sampleRate);
        damping = 1 / resonance;
        scale = 1 / (1 + slope * (slope + damping));
    }

    float Pass(FilterKind kind, float input) {
        if (kind == FilterKind::None) return input;
        const float band = (bandState + slope * (input - lowState)) * scale;
        const float low = lowState + slope * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        if (kind == FilterKind::Low) return low;
        // Scaled by the damping, the band peaks at gain 1 whatever the resonance, and the three
        // parts add up to the input.
        return kind == FilterKind::Band ? band * damping : input - band * damping - low;
    }

private:
    float slope = 0;
    float damping = 1;
    float scale = 1;
    float bandState = 0;
    float lowState = 0;
};
