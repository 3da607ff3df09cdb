#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/assets/Asset.h"
#include "platform/audio/synth/Recipe.h"

/// Reads the note lines of one recipe. assets/sounds/README.md describes the notation.
class Score {
public:
    struct Line {
        std::vector<Note> notes;
        int steps = 0;
    };

    /// Takes the recipe's tempo, phrases and harmony.
    explicit Score(const Asset& recipe);

    double StepSeconds() const { return stepSeconds; }
    /// `source` is a text, or a list of texts to be played one after another. A line that is shorter than `fillSteps`
    /// repeats up to that length.
    Line Read(const Asset& source, int fillSteps = 0) const;

private:
    void ReadText(const Asset& source, const std::string& text, Line& line, int depth) const;
    void ReadWord(const Asset& source, std::string word, Line& line) const;
    std::vector<float> Pitches(const Asset& source, const std::string& word, int step) const;
    std::vector<float> ChordAt(const Asset& source, int step) const;

    double stepSeconds;
    std::map<std::string, std::string> phrases;
    Line harmony;
};
