#pragma once

#include <compare>
#include <vector>

/// `Voice` sings the note's syllable.
enum class Wave { Sine, Triangle, Saw, Square, Noise, Voice };
enum class FilterKind { None, Low, Band, High };

/// How a track's notes sound. Times are seconds and intervals semitones; a decay is the time to fall to about a third.
struct Instrument {
    Wave wave = Wave::Sine;
    float gain = 1;
    float transpose = 0;

    float attack = 0.003f;
    float decay = 0.2f;
    float sustain = 0;
    float release = 0.08f;

    /// A note starts this far from its pitch and settles on it.
    float bend = 0;
    float bendDecay = 0.03f;
    float vibrato = 0;
    /// Above 0, two more oscillators sound this far off, one to each side.
    float detune = 0;

    /// How hard a second sine, at `fmRatio` times the pitch, bends a sine wave: bells and electric pianos.
    float fm = 0;
    float fmRatio = 1;
    float fmDecay = 0.2f;

    FilterKind filter = FilterKind::None;
    float cutoff = 2000;
    float resonance = 0.7f;
    /// The cutoff starts this many octaves off and settles.
    float sweep = 0;
    float sweepDecay = 0.1f;

    /// Scales a voice's formants: 1 is a man, 1.3 a child.
    float throat = 1.25f;

    float reverb = 0;
    /// How far the track ducks on each beat, to make room for the kick drum.
    float pump = 0;
};

/// A consonant, if any, and a vowel that may slide into another. The vowels are a, i, u, e, o, and n for a hum.
struct Syllable {
    char consonant = 0;
    char vowel = 'a';
    char endVowel = 'a';

    auto operator<=>(const Syllable&) const = default;
};

/// All of a note that decides its waveform. Pitch 60 is middle C.
struct Tone {
    float seconds = 0;
    float pitch = 60;
    float endPitch = 60;
    Syllable syllable = {};

    auto operator<=>(const Tone&) const = default;
};

/// One note of a track, `start` seconds into the sound.
struct Note {
    double start = 0;
    Tone tone;
    float volume = 1;
    /// From -1, left, to 1.
    float pan = 0;
};

/// Notes that one instrument plays.
struct Track {
    Instrument instrument;
    std::vector<Note> notes;
};

/// A sound effect, a line of voice or a piece of music, as notes for the synthesiser.
struct Recipe {
    std::vector<Track> tracks;
    /// The sound is scaled so that its loudest sample is this part of full scale.
    float peak = 0.3f;
    double beatSeconds = 0.5;
    /// Above 0 the sound is a loop of this length, and what rings past its end sounds at its start.
    double loopSeconds = 0;
};
