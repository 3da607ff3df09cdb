#include "platform/audio/synth/Synthesiser.h"

#include <map>

#include "platform/audio/synth/Filter.h"
#include "platform/audio/synth/Reverb.h"
#include "platform/audio/synth/ToneRenderer.h"

namespace {

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

/// When the last note and its echoes have died away.
double RingingSeconds(const Recipe& recipe) {
    double end = recipe.loopSeconds;
    for (const auto& [instrument, notes] : recipe.tracks) {
        const double tail = instrument.release + (instrument.reverb > 0 ? Reverb::tailSeconds : 0.02);
        for (const Note& note : notes) end = std::max(end, note.start + note.tone.seconds + tail);
    }
    return end;
}

float LevelAt(const Recipe& recipe, double seconds) {
    float level = 0;
    for (const auto& [instrument, notes] : recipe.tracks) {
        for (const Note& note : notes) {
            const float envelope = EnvelopeAt(instrument, note.tone, static_cast<float>(seconds - note.start));
            level = std::max(level, note.volume * envelope);
        }
    }
    return level;
}

/// How far a pumping track is ducked at that part of a beat: down just before the beat, and back by its middle.
float Duck(float beat) {
    return 1 - glm::smoothstep(0.05f, 0.55f, beat) + glm::smoothstep(0.96f, 1.f, beat);
}

/// The tracks of a recipe on their way to becoming samples.
class Mixdown {
public:
    explicit Mixdown(const Recipe& recipe)
        : recipe(recipe), mix(SampleCount(RingingSeconds(recipe))), reverbSend(mix.size()) {}

    Samples Render() {
        for (const Track& track : recipe.tracks) AddTrack(track);
        AddReverb();
        RemoveRumble();
        FadeOut();
        if (recipe.loopSeconds > 0) FoldIntoLoop();
        return Scaled();
    }

private:
    void AddTrack(const Track& track) {
        // Music repeats itself, so most notes have been rendered before.
        std::map<Tone, std::vector<StereoSample>> rendered;
        for (const Note& note : track.notes) {
            std::vector<StereoSample>& samples = rendered[note.tone];
            if (samples.empty()) samples = RenderTone(track.instrument, note.tone);
            AddNote(track.instrument, note, samples);
        }
    }

    void AddNote(const Instrument& instrument, const Note& note, const std::vector<StereoSample>& samples) {
        const float leftGain = std::sqrt(1 - note.pan);
        const float rightGain = std::sqrt(1 + note.pan);
        const double beatsPerSample = 1 / (recipe.beatSeconds * sampleRate);
        const std::size_t start = SampleCount(note.start);
        for (std::size_t i = start; i < std::min(start + samples.size(), mix.size()); ++i) {
            float gain = instrument.gain * note.volume;
            if (instrument.pump > 0) {
                const double beats = static_cast<double>(i) * beatsPerSample;
                gain *= 1 - instrument.pump * Duck(static_cast<float>(beats - std::floor(beats)));
            }
            const auto [left, right] = samples[i - start];
            mix[i].left += left * gain * leftGain;
            mix[i].right += right * gain * rightGain;
            reverbSend[i] += (left + right) * 0.5f * gain * instrument.reverb;
        }
    }

    void AddReverb() {
        Reverb left(0);
        Reverb right(37);
        for (std::size_t i = 0; i < mix.size(); ++i) {
            mix[i].left += left.Pass(reverbSend[i]);
            mix[i].right += right.Pass(reverbSend[i]);
        }
        // Megabytes in a piece of music, given back before the samples take theirs.
        reverbSend = std::vector<float>();
    }

    void RemoveRumble() {
        Filter left;
        left.Tune(28, 0.7f);
        Filter right = left;
        for (StereoSample& sample : mix) {
            sample = {left.Pass(FilterKind::High, sample.left), right.Pass(FilterKind::High, sample.right)};
        }
    }

    void FadeOut() {
        const std::size_t length = std::min(SampleCount(0.02), mix.size());
        for (std::size_t i = 0; i < length; ++i) {
            StereoSample& sample = mix[mix.size() - 1 - i];
            const float gain = static_cast<float>(i) / static_cast<float>(length);
            sample = {sample.left * gain, sample.right * gain};
        }
    }

    void FoldIntoLoop() {
        const std::size_t length = SampleCount(recipe.loopSeconds);
        for (std::size_t i = length; i < mix.size(); ++i) {
            mix[i % length].left += mix[i].left;
            mix[i % length].right += mix[i].right;
        }
        mix.resize(length);
    }

    Samples Scaled() const {
        float loudest = 1e-6f;
        for (const auto [left, right] : mix) loudest = std::max({loudest, std::abs(left), std::abs(right)});
        const float scale = recipe.peak * 32767 / loudest;
        Samples samples;
        samples.reserve(2 * mix.size());
        for (const auto [left, right] : mix) {
            samples.push_back(static_cast<std::int16_t>(left * scale));
            samples.push_back(static_cast<std::int16_t>(right * scale));
        }
        return samples;
    }

    const Recipe& recipe;
    std::vector<StereoSample> mix;
    std::vector<float> reverbSend;
};

}  // namespace

SharedClip Synthesise(std::string name, Recipe recipe) {
    const auto kept = std::make_shared<const Recipe>(std::move(recipe));
    return std::make_shared<const AudioClip>(AudioClip{
        .name = std::move(name),
        .seconds = kept->loopSeconds > 0 ? kept->loopSeconds : RingingSeconds(*kept),
        .render = [kept] { return Mixdown(*kept).Render(); },
        .level = [kept](double seconds) { return LevelAt(*kept, seconds); },
    });
}
