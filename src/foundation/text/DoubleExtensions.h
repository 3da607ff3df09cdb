#pragma once

#include <string>
#include <string_view>

/// Writes amounts for the player, with the decimal separator of the device's culture.
class DoubleExtensions {
public:
    /// "0" for nothing, the whole number up to 1000, then three digits and a magnitude: "1.23k", "456Z", "10AC".
    static std::string ToReadableString(double d);
    /// The plain form, to 15 significant digits: "1000", "1.5", "1E+15".
    static std::string ToGeneralString(double d);
    /// The same to 7 significant digits.
    static std::string ToGeneralString(float f);

private:
    static constexpr std::string_view AtoZ = " ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    static const std::string& LevelToSuffix(int level);
};

inline std::string ToReadableString(double d) {
    return DoubleExtensions::ToReadableString(d);
}
