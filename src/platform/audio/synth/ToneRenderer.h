#pragma once

#include <vector>

#include "platform/audio/synth/Recipe.h"

/// One moment of sound, before it is scaled to whole numbers.
struct StereoSample {
    float left = 0;
    float right = 0;
};

/// The instrument's loudness this far into the tone, from 0 to 1. It is 0 at both ends.
float EnvelopeAt(const Instrument& instrument, const Tone& tone, float seconds);

/// The tone up to the end of its release, before gain.
std::vector<StereoSample> RenderTone(const Instrument& instrument, const Tone& tone);
