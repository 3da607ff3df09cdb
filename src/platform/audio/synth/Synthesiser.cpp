#include "platform/audio/synth/Synthesiser.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <span>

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

/// The tracks of a recipe on their way to becoming samples. They are mixed a stretch at a time, so that only the
/// finished samples take memory in proportion to the length of the piece. Music repeats itself, so most notes have
/// been rendered before; of those tones, the least lately used are let go past a bound, since all of a piece's
/// together would take tens of megabytes.
class Mixdown {
public:
    explicit Mixdown(const Recipe& recipe)
        : recipe(recipe),
          ringing(SampleCount(RingingSeconds(recipe))),
          length(recipe.loopSeconds > 0 ? SampleCount(recipe.loopSeconds) : ringing),
          // What rings past the end of a loop is added to its start, which waits for it unrounded.
          wrapped(recipe.loopSeconds > 0 ? std::min(length, ringing - length) : 0),
          fadeLength(std::min(SampleCount(0.02), ringing)),
          samples(2 * length),
          tracks(recipe.tracks.size()) {
        for (std::size_t t = 0; t < tracks.size(); ++t) {
            std::vector<const Note*>& byStart = tracks[t].byStart;
            for (const Note& note : recipe.tracks[t].notes) byStart.push_back(&note);
            std::ranges::stable_sort(byStart, {}, &Note::start);
        }
        rumble[0].Tune(28, 0.7f);
        rumble[1] = rumble[0];
    }

    Samples Render() {
        for (std::size_t begin = 0, chunk = 0; begin < ringing; begin += chunkLength, ++chunk) {
            const std::size_t end = std::min(begin + chunkLength, ringing);
            std::ranges::fill(dry, StereoSample{});
            std::ranges::fill(reverbSend, 0.f);
            for (std::size_t t = 0; t < tracks.size(); ++t) AddTrack(t, begin, end, chunk);
            TrimTones(chunk);
            Finish(begin, end);
        }
        if (!wrapped.empty()) {
            const Span head{0, wrapped.size(), Loudest(wrapped)};
            Round(head, wrapped);
            spans.push_back(head);
        }
        return Scaled();
    }

private:
    static constexpr std::size_t chunkLength = 8192;
    static constexpr std::size_t mostToneBytes = std::size_t{6} << 20;

    using Rendered = std::shared_ptr<const std::vector<StereoSample>>;
    struct KeptTone {
        Rendered samples;
        std::size_t lastUsed = 0;
    };

    /// A note that has begun and not yet died away.
    struct Sounding {
        const Note* note;
        std::size_t start;
        Rendered samples;
    };
    struct TrackState {
        std::vector<const Note*> byStart;
        std::size_t next = 0;
        std::vector<Sounding> sounding = {};
    };
    /// Finished samples, rounded to the loudest of them until the loudest of the piece is known.
    struct Span {
        std::size_t begin;
        std::size_t end;
        float loudest;
    };

    void AddTrack(std::size_t t, std::size_t begin, std::size_t end, std::size_t chunk) {
        const Track& track = recipe.tracks[t];
        TrackState& state = tracks[t];
        for (; state.next < state.byStart.size() && SampleCount(state.byStart[state.next]->start) < end; ++state.next) {
            const Note* note = state.byStart[state.next];
            state.sounding.push_back(
                {note, SampleCount(note->start), FindTone(t, track.instrument, note->tone, chunk)});
        }
        for (const Sounding& sounding : state.sounding) AddNote(track.instrument, sounding, begin, end);
        std::erase_if(state.sounding,
                      [end](const Sounding& sounding) { return sounding.start + sounding.samples->size() <= end; });
    }

    void AddNote(const Instrument& instrument, const Sounding& sounding, std::size_t begin, std::size_t end) {
        const Note& note = *sounding.note;
        const std::vector<StereoSample>& tone = *sounding.samples;
        const float leftGain = std::sqrt(1 - note.pan);
        const float rightGain = std::sqrt(1 + note.pan);
        const double beatsPerSample = 1 / (recipe.beatSeconds * sampleRate);
        const std::size_t from = std::max(begin, sounding.start);
        const std::size_t to = std::min(end, sounding.start + tone.size());
        for (std::size_t i = from; i < to; ++i) {
            float gain = instrument.gain * note.volume;
            if (instrument.pump > 0) {
                const double beats = static_cast<double>(i) * beatsPerSample;
                gain *= 1 - instrument.pump * Duck(static_cast<float>(beats - std::floor(beats)));
            }
            const auto [left, right] = tone[i - sounding.start];
            dry[i - begin].left += left * gain * leftGain;
            dry[i - begin].right += right * gain * rightGain;
            reverbSend[i - begin] += (left + right) * 0.5f * gain * instrument.reverb;
        }
    }

    Rendered FindTone(std::size_t track, const Instrument& instrument, const Tone& tone, std::size_t chunk) {
        auto [found, isNew] = tones.try_emplace({track, tone});
        if (isNew) {
            found->second.samples = std::make_shared<const std::vector<StereoSample>>(RenderTone(instrument, tone));
            toneBytes += Bytes(found->second);
        }
        found->second.lastUsed = chunk;
        return found->second.samples;
    }

    /// Keeps what the chunk used, even over the bound.
    void TrimTones(std::size_t chunk) {
        while (toneBytes > mostToneBytes) {
            const auto oldest =
                std::ranges::min_element(tones, {}, [](const auto& kept) { return kept.second.lastUsed; });
            if (oldest->second.lastUsed == chunk) return;
            toneBytes -= Bytes(oldest->second);
            tones.erase(oldest);
        }
    }

    static std::size_t Bytes(const KeptTone& kept) { return kept.samples->size() * sizeof(StereoSample); }

    /// Adds the room and takes out the rumble, fades out the very end, and puts the stretch where it belongs.
    void Finish(std::size_t begin, std::size_t end) {
        std::size_t finalFrom = end;
        std::size_t finalTo = begin;
        for (std::size_t i = begin; i < end; ++i) {
            StereoSample& sample = dry[i - begin];
            sample.left = rumble[0].Pass(FilterKind::High, sample.left + reverbs[0].Pass(reverbSend[i - begin]));
            sample.right = rumble[1].Pass(FilterKind::High, sample.right + reverbs[1].Pass(reverbSend[i - begin]));
            if (const std::size_t fromEnd = ringing - 1 - i; fromEnd < fadeLength) {
                const float gain = static_cast<float>(fromEnd) / static_cast<float>(fadeLength);
                sample = {sample.left * gain, sample.right * gain};
            }
            if (i >= length) {
                wrapped[i % length].left += sample.left;
                wrapped[i % length].right += sample.right;
            } else if (i < wrapped.size()) {
                wrapped[i] = sample;
            } else {
                finalFrom = std::min(finalFrom, i);
                finalTo = i + 1;
            }
        }
        if (finalFrom >= finalTo) return;
        const std::span stretch(dry.begin() + static_cast<std::ptrdiff_t>(finalFrom - begin), finalTo - finalFrom);
        const Span span{finalFrom, finalTo, Loudest(stretch)};
        Round(span, stretch);
        spans.push_back(span);
    }

    static float Loudest(std::span<const StereoSample> mix) {
        float loudest = 1e-6f;
        for (const auto [left, right] : mix) loudest = std::max({loudest, std::abs(left), std::abs(right)});
        return loudest;
    }

    void Round(const Span& span, std::span<const StereoSample> mix) {
        const float scale = fullScale / span.loudest;
        for (std::size_t i = 0; i < mix.size(); ++i) {
            samples[2 * (span.begin + i)] = static_cast<std::int16_t>(std::lround(mix[i].left * scale));
            samples[2 * (span.begin + i) + 1] = static_cast<std::int16_t>(std::lround(mix[i].right * scale));
        }
    }

    /// Brings every span to the piece's own scale. A sample moves by less than one step from what a mix kept whole
    /// would have given.
    Samples Scaled() {
        if (spans.empty()) return std::move(samples);
        const float loudest = std::ranges::max(spans, {}, &Span::loudest).loudest;
        for (const Span& span : spans) {
            const float scale = recipe.peak * span.loudest / loudest;
            for (std::size_t i = 2 * span.begin; i < 2 * span.end; ++i) {
                samples[i] = static_cast<std::int16_t>(static_cast<float>(samples[i]) * scale);
            }
        }
        return std::move(samples);
    }

    static constexpr float fullScale = 32767;

    const Recipe& recipe;
    const std::size_t ringing;
    const std::size_t length;
    std::vector<StereoSample> wrapped;
    const std::size_t fadeLength;
    Samples samples;
    std::vector<TrackState> tracks;
    std::map<std::pair<std::size_t, Tone>, KeptTone> tones;
    std::size_t toneBytes = 0;
    std::vector<StereoSample> dry = std::vector<StereoSample>(chunkLength);
    std::vector<float> reverbSend = std::vector<float>(chunkLength);
    std::array<Reverb, 2> reverbs{Reverb(0), Reverb(37)};
    std::array<Filter, 2> rumble;
    std::vector<Span> spans;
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
