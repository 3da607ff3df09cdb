#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "drive/DriverError.h"

/// The whole text as a number from `min` to `max`. Throws `DriverError` for anything else.
template <class T>
T ParseNumber(std::string_view text, T min, T max) {
    if (text.empty()) throw DriverError("a number is missing");
    const std::string_view digits = text.substr(text.starts_with('+'));
    T value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc() && end == digits.data() + digits.size() && value >= min && value <= max) return value;
    throw DriverError("\"" + std::string(text) + "\" is not a number in range");
}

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
