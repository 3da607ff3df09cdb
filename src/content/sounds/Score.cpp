/*
 * Parses a compact text notation into notes with start times, lengths and pitches. `Read` splits a
 * source into texts, `ReadText` splits those into words and expands phrases, and `ReadWord` turns
 * a word into notes that start together. Time is counted in whole steps in `Line::steps`, and
 * seconds are derived from it. Some words take their pitches from the harmony that sounds at their
 * step, so the constructor reads the phrases and then the harmony before other lines are read.
 */
#include "content/sounds/Score.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

namespace {

// A step is a quarter of a beat, which makes a bar four beats long.
constexpr int stepsPerBar = 16;
constexpr int deepestPhrase = 8;
constexpr float softVolume = 0.5f;

[[noreturn]] void FailWord(const Asset& source, std::string_view word, std::string_view expected) {
    source.Fail(fmt::format("\"{}\" is not {}", word, expected));
}

std::vector<std::string> Texts(const Asset& source) {
    if (!source.IsList()) return {source.Text()};
    std::vector<std::string> texts;
    for (const Asset& item : source.Items()) texts.push_back(item.Text());
    return texts;
}

/// Cuts off and answers what follows `mark`; empty when there is no such mark.
std::string CutAfter(std::string& word, char mark) {
    // A mark with nothing behind it reads like no mark: "C4*" lasts one step, just as "C4" does.
    const std::size_t at = word.find(mark);
    if (at == std::string::npos) return {};
    std::string rest = word.substr(at + 1);
    word.resize(at);
    return rest;
}

// Takes the count off the word: "C4*8" becomes "C4" and gives 8. Without a count it is 1.
int CutCount(const Asset& source, std::string& word) {
    const std::string digits = CutAfter(word, '*');
    if (digits.empty()) return 1;
    int count = 0;
    const char* end = digits.data() + digits.size();
    // The end pointer catches trailing letters, as in "8x". A number too large for an int leaves
    // `count` at 0 and so fails as well.
    if (std::from_chars(digits.data(), end, count).ptr != end || count < 1) FailWord(source, digits, "a count");
    return count;
}

// Takes the sung letters off the front: "kai:C4" leaves "C4" and gives 'k', 'a' and 'i'. With a
// single vowel, first and last are the same. An "n" may stand among the vowels, so "an" is sung
// from 'a' to 'n'.
Syllable CutSyllable(const Asset& source, std::string& word) {
    if (word.find(':') == std::string::npos) return {};
    std::string letters = word;
    word = CutAfter(letters, ':');
    const bool hasConsonant = letters.size() > 1 && letters.find_first_of("aiueo") != 0;
    const std::string vowels = letters.substr(hasConsonant ? 1 : 0);
    if (vowels.empty() || vowels.size() > 2 || vowels.find_first_not_of("aiueon") != std::string::npos) {
        FailWord(source, letters, "a syllable");
    }
    return {hasConsonant ? letters.front() : '\0', vowels.front(), vowels.back()};
}

// Gives the MIDI number of a note from octave 0 to 8: "A4" is 12 * 5 + 9 = 69, and "Bb3" is 12 * 4
// + 11 - 1 = 58.
float Pitch(const Asset& source, std::string_view name) {
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if ((name.size() != 2 && !altered) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '8') {
        FailWord(source, name, "a note");
    }
    // The position of a letter in this string is its distance from C in semitones, so the spaces
    // stand for the black keys.
    const int semitone = static_cast<int>(std::string_view("C D EF G A B").find(name[0]));
    const int accidental = !altered ? 0 : name[1] == '#' ? 1 : -1;
    return static_cast<float>(12 * (name.back() - '0' + 1) + semitone + accidental);
}

}  // namespace

// A beat lasts 60 / tempo seconds and a step a quarter of that. The check below also rejects a
// tempo of 0, which gives an infinite step, and a negative one.
Score::Score(const Asset& recipe) : stepSeconds(15 / recipe.Double("tempo", 300)) {
    recipe.Require(stepSeconds > 0.001 && stepSeconds < 1, "the tempo is out of range");
    if (recipe.Has("phrases")) {
        for (const auto& [name, phrase] : recipe["phrases"].Members()) {
            phrases[name] = fmt::format("{}", fmt::join(Texts(phrase), " "));
        }
    }
    // Comes after the phrases because the harmony may use them. `harmony` is still empty during
    // this call, so words that follow the harmony fail inside the harmony itself.
    if (recipe.Has("harmony")) harmony = Read(recipe["harmony"]);
}

Score::Line Score::Read(const Asset& source, int fillSteps) const {
    Line line;
    do {
        // Each round reads the texts again instead of copying notes, since words such as "r"
        // depend on the chord at the step they have now reached.
        for (const std::string& text : Texts(source)) ReadText(source, text, line, 0);
        // Also ends the loop for a source without words, which would never reach `fillSteps`.
        source.Require(!line.notes.empty(), "has no notes");
    } while (line.steps < fillSteps);
    // With 64 steps to fill, a line of 16 is read four times and fits; one of 24 stops at 72 and
    // fails.
    source.Require(fillSteps == 0 || line.steps == fillSteps, "doesn't fit the loop");
    return line;
}

void Score::ReadText(const Asset& source, const std::string& text, Line& line, int depth) const {
    // The text itself has depth 0, so phrases can nest seven deep. A phrase that contains itself
    // soon hits this limit instead of exhausting the stack.
    source.Require(depth < deepestPhrase, "a phrase contains itself");
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "|") {
            // Bar lines add no time and only check the count: one is accepted after 16 or 32
            // steps, while one after 20 is reported inside bar 2.
            if (line.steps % stepsPerBar == 0) continue;
            source.Fail(fmt::format("a bar line stands inside bar {}", line.steps / stepsPerBar + 1));
        } else if (word.front() == '$') {
            const int times = CutCount(source, word);
            const auto phrase = phrases.find(word.substr(1));
            if (phrase == phrases.end()) FailWord(source, word, "a phrase");
            for (int i = 0; i < times; ++i) ReadText(source, phrase->second, line, depth + 1);
        } else {
            ReadWord(source, std::move(word), line);
        }
    }
}

// The marks must be cut in this order. In "~ka:C4>E4*8" the count goes first, so that it doesn't
// stick to the glide; then come the soft mark, the syllable and the glide's target, and "C4"
// remains.
void Score::ReadWord(const Asset& source, std::string word, Line& line) const {
    const int steps = CutCount(source, word);
    const bool soft = word.starts_with('~');
    if (soft) word.erase(0, 1);
    const Syllable syllable = CutSyllable(source, word);
    const std::string glide = CutAfter(word, '>');
    for (const float pitch : Pitches(source, word, line.steps)) {
        const Tone tone{static_cast<float>(steps * stepSeconds), pitch, glide.empty() ? pitch : Pitch(source, glide),
                        syllable};
        line.notes.push_back({.start = line.steps * stepSeconds, .tone = tone, .volume = soft ? softVolume : 1});
    }
    // Added once, after the loop, so that the notes of a chord start together. A rest yields no
    // pitches but still moves the line on.
    line.steps += steps;
}

// Gives the pitches that a word stands for: none for a rest, a fixed 60 for "x", notes of the
// current chord for the harmony words, and otherwise a named chord or notes joined by '+'.
std::vector<float> Score::Pitches(const Asset& source, const std::string& word, int step) const {
    if (word == ".") return {};
    if (word == "x") return {60};
    if (word == "r") return {ChordAt(source, step)[0]};
    if (word == "r5") return {ChordAt(source, step)[0] + 7};
    if (word == "r8") return {ChordAt(source, step)[0] + 12};
    if (word == "ch" || (word.size() == 1 && word[0] >= '1' && word[0] <= '9')) {
        std::vector<float> upper = ChordAt(source, step);
        upper.erase(upper.begin());
        if (word == "ch") return upper;
        // The first note of the chord is left out, and numbers beyond the rest wrap round without
        // changing octave: over three upper notes, "5" picks the second. `ChordAt` gives at least
        // two notes, so `upper` is never empty here.
        return {upper[static_cast<std::size_t>(word[0] - '1') % upper.size()]};
    }
    const auto chord = phrases.find(word);
    std::vector<float> pitches;
    for (std::string names = chord == phrases.end() ? word : chord->second; !names.empty();) {
        std::string rest = CutAfter(names, '+');
        pitches.push_back(Pitch(source, names));
        names = std::move(rest);
    }
    return pitches;
}

std::vector<float> Score::ChordAt(const Asset& source, int step) const {
    // Asks at the middle of the step, where rounding can't confuse two neighbouring chords. With
    // steps of 0.125 seconds, step 16 asks at 2.0625, which is clearly past a chord that ends at
    // 2.
    const double time = (step + 0.5) * stepSeconds;
    std::vector<float> chord;
    for (const Note& note : harmony.notes) {
        if (note.start < time && time < note.start + note.tone.seconds) chord.push_back(note.tone.pitch);
    }
    source.Require(chord.size() > 1, "follows the harmony where there is no chord");
    return chord;
}
