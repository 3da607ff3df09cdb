#pragma once

#include <array>

#include "platform/audio/synth/Filter.h"

/// Shapes a buzz into a syllable: three formants that glide from the consonant through the vowels, after a short hiss
/// where the consonant is a voiceless one.
class Mouth {
public:
    Mouth(const Tone& tone, float throat);

    /// Takes the shape that the mouth has this far into the tone.
    void MoveTo(float seconds);
    float Pass(float buzz, float noise);

private:
    Tone tone;
    float throat;
    std::array<Filter, 3> formants;
    Filter chest;
    Filter teeth;
    float voicing = 0;
    float hiss = 0;
};
