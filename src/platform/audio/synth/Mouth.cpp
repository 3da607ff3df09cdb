/*
 * Turns a buzz and a noise into a sung syllable with a bank of filters. `MoveTo` sets the formants
 * and the balance of voice and hiss for a moment, and `Pass` then filters samples with them. Until
 * the first `MoveTo` both gains are 0, so `Pass` gives silence.
 */
#include "platform/audio/synth/Mouth.h"

namespace {

struct Consonant {
    /// The vowel whose shape the mouth opens from; 0 for the syllable's own.
    char shape = 0;
    // The voice and the opening of the mouth wait this long; 0 lets them start with the tone.
    float hissSeconds = 0;
    float hissHertz = 2000;
};

Consonant ConsonantOf(char letter) {
    switch (letter) {
        case 'y': return {'i'};
        case 'w':
        case 'r':
        case 'l': return {'u'};
        case 'm':
        case 'n':
        case 'b':
        case 'd':
        case 'g': return {'n'};
        case 'h': return {0, 0.04f, 1600};
        case 'f': return {'u', 0.04f, 3000};
        case 'k': return {0, 0.025f, 2400};
        case 'p': return {'u', 0.015f, 900};
        case 't': return {'e', 0.02f, 4200};
        case 's': return {'e', 0.05f, 6000};
        default: return {};
    }
}

/// A man's first three formants, in hertz.
Vec3 FormantsOf(char vowel) {
    switch (vowel) {
        case 'a': return {800, 1250, 2700};
        case 'i': return {310, 2300, 3000};
        case 'u': return {350, 1150, 2350};
        case 'e': return {500, 1900, 2600};
        case 'o': return {500, 820, 2550};
        default: return {250, 700, 2200};
    }
}

}  // namespace

Mouth::Mouth(const Tone& tone, float throat) : tone(tone), throat(throat) {
    chest.Tune(400 * throat, 0.7f);
    // The consonant holds for the whole tone, so this filter is tuned just once.
    teeth.Tune(ConsonantOf(tone.syllable.consonant).hissHertz, 1.5f);
}

void Mouth::MoveTo(float seconds) {
    const auto [letter, vowel, endVowel] = tone.syllable;
    const Consonant consonant = ConsonantOf(letter);
    const float voiced = seconds - consonant.hissSeconds;
    // For 's', with 0.05 seconds of hiss, the voice fades in from 0.045 to 0.062 seconds. The hiss
    // fades as it does, from 0.42 to a faint breath of 0.02.
    voicing = glm::smoothstep(-0.005f, 0.012f, voiced);
    hiss = 0.4f * (1 - voicing) + 0.02f;

    const Vec3 open =
        glm::mix(FormantsOf(vowel), FormantsOf(endVowel), glm::smoothstep(0.35f, 0.9f, seconds / tone.seconds));
    // With no shape of its own, as for 'h' or 'k', the consonant starts from the vowel, so the
    // opening glide changes nothing.
    const Vec3 closed = FormantsOf(consonant.shape ? consonant.shape : vowel);
    const Vec3 hertz = glm::mix(closed, open, glm::smoothstep(0.f, 0.06f, voiced)) * throat;
    formants[0].Tune(hertz.x, 4);
    formants[1].Tune(hertz.y, 6);
    formants[2].Tune(hertz.z, 8);
}

float Mouth::Pass(float buzz, float noise) {
    // Neighbouring formants are opposite in phase between their peaks; alternate signs keep them from cancelling there.
    const float vowel = formants[0].Pass(FilterKind::Band, buzz) - 0.9f * formants[1].Pass(FilterKind::Band, buzz) +
                        0.5f * formants[2].Pass(FilterKind::Band, buzz);
    return voicing * (vowel + 0.25f * chest.Pass(FilterKind::Low, buzz)) + hiss * teeth.Pass(FilterKind::Band, noise);
}
