/*
 * Renders a tone in blocks of samples. For each block `RenderTone` has `Sounding::MoveTo` work out
 * pitch, filters and mouth, then draws samples from `Next` and scales them by a level that ramps
 * towards `EnvelopeAt`. Oscillator phases and filter states carry over between blocks, so the
 * blocks must be rendered in order.
 */
#include "platform/audio/synth/ToneRenderer.h"

#include <bit>

#include "platform/audio/synth/Mouth.h"
#include "platform/services/Random.h"

namespace {

/// Pitch, filters and the envelope are worked out once in this many samples.
constexpr std::size_t blockSize = 32;
constexpr float vibratoHertz = 5.8f;

float Interval(float semitones) {
    return std::exp2(semitones / 12);
}

// Takes off one turn at most, so the phase must come in below 2.
float Wrapped(float phase) {
    return phase >= 1 ? phase - 1 : phase;
}

/// A sawtooth whose jump is rounded off over two samples, which keeps high notes from aliasing.
float Saw(float phase, float step) {
    // With a step of 0.1, the plain wave's -1 at phase 0 is raised to 0, and its 1 just before
    // phase 1 is lowered to 0, so the ends meet.
    const float plain = 2 * phase - 1;
    if (phase < step) return plain + (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return plain - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return plain;
}

struct Oscillator {
    float phase = 0;
    float fmPhase = 0;

    float Next(const Instrument& instrument, float step, float fm) {
        phase = Wrapped(phase + step);
        switch (instrument.wave) {
            case Wave::Sine:
                fmPhase += step * instrument.fmRatio;
                // A high `fmRatio` can advance this by more than one turn a sample, which
                // `Wrapped` would not undo.
                fmPhase -= std::floor(fmPhase);
                return std::sin(2 * pi * phase + (fm > 0 ? fm * std::sin(2 * pi * fmPhase) : 0));
            case Wave::Triangle: return 1 - 4 * std::abs(Wrapped(phase + 0.25f) - 0.5f);
            // Two saws half a turn apart cancel each other's slopes and leave a square wave with
            // both jumps rounded.
            case Wave::Square: return 0.7f * (Saw(phase, step) - Saw(Wrapped(phase + 0.5f), step));
            default: return Saw(phase, step);
        }
    }
};

/// One tone while it sounds.
class Sounding {
public:
    // Keeps references to the instrument and the tone, so both must outlive it. The noise is
    // seeded from the pitch, so that a tone does not depend on what was rendered before it.
    Sounding(const Instrument& instrument, const Tone& tone)
        : instrument(instrument),
          tone(tone),
          mouth(tone, instrument.throat),
          noise(std::bit_cast<std::uint32_t>(tone.pitch)),
          spread(Interval(instrument.detune)) {}

    void MoveTo(float seconds) {
        const float pitch = glm::mix(tone.pitch, tone.endPitch, glm::smoothstep(0.f, tone.seconds, seconds)) +
                            instrument.transpose + instrument.bend * std::exp(-seconds / instrument.bendDecay) +
                            instrument.vibrato * std::min(seconds * 4, 1.f) * std::sin(2 * pi * vibratoHertz * seconds);
        // Pitch 69 is 440 hertz and 81 is 880. The cap keeps the two rounded stretches in `Saw`
        // from overlapping.
        step = std::min(440 * Interval(pitch - 69) / sampleRate, 0.4f);
        fm = instrument.fm * std::exp(-seconds / instrument.fmDecay);

        // Noise has no pitch of its own, so its notes move the filter.
        const float octaves = instrument.sweep * std::exp(-seconds / instrument.sweepDecay) +
                              (instrument.wave == Wave::Noise ? (pitch - 60) / 12 : 0);
        // Noise at pitch 72, with no sweep left, doubles the cutoff.
        for (Filter& filter : filters) filter.Tune(instrument.cutoff * std::exp2(octaves), instrument.resonance);
        if (instrument.wave == Wave::Voice) mouth.MoveTo(seconds);
    }

    StereoSample Next() {
        float middle = instrument.wave == Wave::Noise ? noise.Float(-1, 1) : oscillators[0].Next(instrument, step, fm);
        if (instrument.wave == Wave::Voice) middle = mouth.Pass(middle, noise.Float(-1, 1));
        if (instrument.detune <= 0) {
            middle = filters[0].Pass(instrument.filter, middle);
            return {middle, middle};
        }
        // Each side hears the shared middle and one neighbour, flat on the left and sharp on the
        // right by the same ratio.
        return {
            filters[0].Pass(instrument.filter, 0.7f * (middle + oscillators[1].Next(instrument, step / spread, fm))),
            filters[1].Pass(instrument.filter, 0.7f * (middle + oscillators[2].Next(instrument, step * spread, fm)))};
    }

private:
    const Instrument& instrument;
    const Tone& tone;
    // Staggered starting phases keep the detuned oscillators from beginning in step.
    std::array<Oscillator, 3> oscillators{{{0}, {0.21f}, {0.83f}}};
    std::array<Filter, 2> filters;
    Mouth mouth;
    Random noise;
    float spread;
    float step = 0;
    float fm = 0;
};

}  // namespace

float EnvelopeAt(const Instrument& instrument, const Tone& tone, float seconds) {
    // Stays 1 until the tone ends, then falls to 0 over the release. Halfway through it is 0.5,
    // and squaring it below leaves a quarter of the level.
    const float left = std::clamp(1 - (seconds - tone.seconds) / instrument.release, 0.f, 1.f);
    // Also covers a note that has not begun, for which `seconds` is negative.
    if (seconds <= 0 || left == 0) return 0;
    const float body = glm::mix(instrument.sustain, 1.f, std::exp(-seconds / instrument.decay));
    return std::min(seconds / instrument.attack, 1.f) * body * left * left;
}

std::vector<StereoSample> RenderTone(const Instrument& instrument, const Tone& tone) {
    // The extra block makes up for rounding down: 100 samples need 4 blocks, or 128 samples, so
    // the release runs out within them.
    const auto blocks = static_cast<std::size_t>((tone.seconds + instrument.release) * sampleRate) / blockSize + 1;
    std::vector<StereoSample> samples(blocks * blockSize);
    Sounding sounding(instrument, tone);
    float level = 0;
    for (std::size_t start = 0; start < samples.size(); start += blockSize) {
        sounding.MoveTo(static_cast<float>(start) / sampleRate);
        // Aims at the envelope's value where the block ends, so the level moves in a straight line
        // and does not click at block borders.
        const float rise =
            (EnvelopeAt(instrument, tone, static_cast<float>(start + blockSize) / sampleRate) - level) / blockSize;
        for (std::size_t i = start; i < start + blockSize; ++i, level += rise) {
            const StereoSample sample = sounding.Next();
            samples[i] = {sample.left * level, sample.right * level};
        }
    }
    return samples;
}
