#pragma once

#include <string>

#include "fuzz/Dice.h"

/// Valid UTF-8 that is hard to lay out, to format or to store: empty, endless, markup, format fields, lone marks.
std::string AwkwardText(Dice& dice);

/// The JSON with that many values replaced by absurd ones of the same type, so that a reader mostly still takes it.
std::string WithAbsurdValues(std::string_view json, int count, Dice& dice);
/// A few bytes flipped, cut out, repeated or put in.
std::string WithDamagedBytes(std::string_view bytes, Dice& dice);
/// Either of those, or values of the wrong type, or several of them at once.
std::string MutatedJson(std::string_view json, Dice& dice);
