#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "drive/DriverError.h"

/// The whole text as a number from `min` to `max`. Throws `DriverError` for anything else.
template <class T>
T ParseNumber(std::string_view text, T min, T max) {
    if (text.empty()) throw DriverError("a number is missing");
    // The parser takes a minus sign but no plus sign, so a plus sign is taken off, and must not stand before a minus.
    const std::string_view digits = text.substr(text.starts_with('+'));
    T value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    const bool isNumber = error == std::errc() && end == digits.data() + digits.size() && !text.starts_with("+-");
    if (isNumber && value >= min && value <= max) return value;
    throw DriverError("\"" + std::string(text) + "\" is not a number in range");
}

/// Any seed at all.
inline std::uint64_t ParseSeed(std::string_view text) {
    return ParseNumber<std::uint64_t>(text, 0, std::numeric_limits<std::uint64_t>::max());
}

/// Hands each `--name value` pair of a program's arguments to `take`, which returns false for a name that it doesn't
/// know. Throws `DriverError` with the usage for that, and for a name without a value.
void ReadOptions(std::span<char*> words, std::string_view usage,
                 const std::function<bool(std::string_view name, std::string_view value)>& take);

/// The words of a command line, read from the left.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest(line) {}

    /// Empty at the end of the line.
    std::string_view Word();
    /// All that follows the one space after the last word read.
    std::string_view Rest();
    /// As `Rest`, without the spaces around it; it must not be empty.
    std::string_view Name();
    /// Throws when there are words left.
    void End();

private:
    std::string_view rest;
};
