/*
 * Builds synthesiser recipes from authored sounds. The constructor reads the instrument table,
 * which every later track refers to by name. For each sound, `Read` lets a `Score` turn the note
 * texts into timed notes, places them in the stereo field, multiplies them if a crowd plays, and
 * pairs them with the track's instrument. One function applies settings both for the table and for
 * the tracks, so the two accept the same keys.
 */
#include "content/sounds/RecipeReader.h"

#include <algorithm>

#include "content/sounds/Score.h"
#include "platform/services/Random.h"

namespace {

// Ties a key of the asset to the member of `Instrument` that it fills.
struct Setting {
    std::string_view key;
    float Instrument::*field;
    bool mustBePositive = false;
};

// A new float setting needs only a line here to be read from both the table and the tracks.
// Entries without `true` also accept zero and negative numbers.
constexpr Setting settings[] = {
    {"gain", &Instrument::gain, true},
    {"transpose", &Instrument::transpose},
    {"attack", &Instrument::attack, true},
    {"decay", &Instrument::decay, true},
    {"sustain", &Instrument::sustain},
    {"release", &Instrument::release, true},
    {"bend", &Instrument::bend},
    {"bendDecay", &Instrument::bendDecay, true},
    {"vibrato", &Instrument::vibrato},
    {"detune", &Instrument::detune},
    {"fm", &Instrument::fm},
    {"fmRatio", &Instrument::fmRatio, true},
    {"fmDecay", &Instrument::fmDecay, true},
    {"cutoff", &Instrument::cutoff, true},
    {"resonance", &Instrument::resonance, true},
    {"sweep", &Instrument::sweep},
    {"sweepDecay", &Instrument::sweepDecay, true},
    {"throat", &Instrument::throat, true},
    {"reverb", &Instrument::reverb},
    {"pump", &Instrument::pump},
};

// Changes its own copy and leaves what the source doesn't mention as it came in. Given a default
// instrument it fills a table entry; given a named one it lays a track's settings over it.
Instrument WithSettings(Instrument instrument, const Asset& source) {
    if (source.Has("wave")) {
        instrument.wave = source["wave"].OneOf<Wave>({{"sine", Wave::Sine},
                                                      {"triangle", Wave::Triangle},
                                                      {"saw", Wave::Saw},
                                                      {"square", Wave::Square},
                                                      {"noise", Wave::Noise},
                                                      {"voice", Wave::Voice}});
    }
    if (source.Has("filter")) {
        instrument.filter = source["filter"].OneOf<FilterKind>(
            {{"low", FilterKind::Low}, {"band", FilterKind::Band}, {"high", FilterKind::High}});
    }
    for (const auto& [key, field, mustBePositive] : settings) {
        instrument.*field = source.Float(key, instrument.*field);
        if (mustBePositive && instrument.*field <= 0) source[key].Fail("should be above 0");
    }
    return instrument;
}

/// The notes as many people would play them, each a little late, out of tune and somewhere else in the hall.
std::vector<Note> Crowd(const std::vector<Note>& notes, const Asset& crowd) {
    const float late = crowd["late"].Float();
    const float spread = crowd["spread"].Float();
    crowd.Require(late >= 0, "nobody can be early");
    // Seeded with the number of notes, so the same line gets the same crowd on each run.
    Random random(notes.size());
    std::vector<Note> all;
    // Pitch and place are drawn once per person, delay and loudness once per note. A crowd of 20
    // turns 8 notes into 160, ordered by person and not by start time. A size of 0 or less leaves
    // no notes.
    for (int person = crowd["size"].Int(); person > 0; --person) {
        const float offPitch = random.Float(-spread, spread);
        const float pan = random.Float(-0.8f, 0.8f);
        for (Note note : notes) {
            note.start += random.Float(0, late);
            note.tone.pitch += offPitch;
            // Both ends of a glide move by the same amount, so its interval stays as written.
            note.tone.endPitch += offPitch;
            note.volume *= random.Float(0.5f, 1);
            note.pan = pan;
            all.push_back(note);
        }
    }
    return all;
}

}  // namespace

RecipeReader::RecipeReader(const Asset& instrumentTable) {
    for (const auto& [name, instrument] : instrumentTable.Members()) instruments[name] = WithSettings({}, instrument);
}

Recipe RecipeReader::Read(const Asset& sound) const {
    const Score score(sound);
    // The harmony sets the length of the loop. Without one this is 0, which means that tracks are
    // neither repeated nor checked for length. At tempo 120 a step lasts 0.125 seconds, so a
    // harmony of 64 steps loops after 8 seconds.
    const int loopSteps = sound.Has("harmony") ? score.Read(sound["harmony"]).steps : 0;
    Recipe recipe{.tracks = {},
                  .peak = sound["peak"].Float(),
                  .beatSeconds = 4 * score.StepSeconds(),
                  .loopSeconds = loopSteps * score.StepSeconds()};
    sound["peak"].Require(recipe.peak > 0 && recipe.peak < 1, "should lie between 0 and 1");
    for (const Asset& track : sound["tracks"].Items()) {
        // A track shorter than the harmony is repeated up to its length, and fails if it doesn't
        // end exactly there.
        std::vector<Note> notes = score.Read(track["notes"], loopSteps).notes;
        const float pan = std::clamp(track.Float("pan", 0), -1.f, 1.f);
        for (Note& note : notes) note.pan = pan;
        // Has to follow the loop above: each person in a crowd gets a place of their own, which
        // replaces the track's `pan`.
        if (track.Has("crowd")) notes = Crowd(notes, track["crowd"]);
        recipe.tracks.push_back({ReadInstrument(track), std::move(notes)});
    }
    return recipe;
}

Instrument RecipeReader::ReadInstrument(const Asset& track) const {
    const auto named = instruments.find(track["instrument"].Text());
    track["instrument"].Require(named != instruments.end(), "is not an instrument");
    // The named instrument is copied, so a track's settings don't reach other tracks that use it.
    return WithSettings(named->second, track);
}
