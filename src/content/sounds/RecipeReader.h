#pragma once

#include <map>
#include <string>

#include "content/assets/Asset.h"
#include "platform/audio/synth/Recipe.h"

/// Turns authored sounds into recipes, played on a table of named instruments.
class RecipeReader {
public:
    explicit RecipeReader(const Asset& instrumentTable);

    Recipe Read(const Asset& sound) const;
    /// The instrument that the track names, with the track's own settings over it.
    Instrument ReadInstrument(const Asset& track) const;

private:
    std::map<std::string, Instrument> instruments;
};
