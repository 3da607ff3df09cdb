/*
 * Formats numbers in a fixed form first and swaps in the device's decimal separator afterwards.
 * The readable form takes its digits from the decimal text of the number and its suffix from the
 * power of a thousand.
 */
#include "foundation/text/DoubleExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace {

constexpr std::size_t suffixCount = 308;

std::string InCurrentCulture(std::string number) {
    const Device* device = Services::Current().Find<Device>();
    const std::size_t point = number.find('.');
    // Without a device the point stays.
    if (device && point != std::string::npos) number.replace(point, 1, device->DecimalSeparator());
    return number;
}

}  // namespace

std::string DoubleExtensions::ToReadableString(double d) {
    // Written this way round so that NaN, too, gives "0".
    if (!(d > 0)) return "0";
    if (d <= 1000) return std::to_string(static_cast<int>(d));

    // Rounding goes by the fourth digit of the 15-digit decimal form, so that 1225 gives 1.23k.
    const std::string decimal = fmt::format("{:.14e}", std::min(d, std::numeric_limits<double>::max()));
    int exponent = std::stoi(decimal.substr(decimal.find('e') + 1));
    // 1225 is "1.22500000000000e+03", so the digits are 1225, rounded to 123.
    int digits = (std::stoi(decimal[0] + decimal.substr(2, 3)) + 5) / 10;
    // Rounding can carry into a new digit: 999960 gives 1000, which becomes 100 with exponent 6,
    // hence "1m" and not "1000k".
    if (digits == 1000) {
        digits = 100;
        ++exponent;
    }
    // The remainder places the point: 12345 has exponent 4 and digits 123, so 123 / 10 gives
    // "12.3k".
    constexpr double divisors[] = {100, 10, 1};
    return InCurrentCulture(fmt::format("{:g}", digits / divisors[exponent % 3])) + LevelToSuffix(exponent / 3);
}

std::string DoubleExtensions::ToGeneralString(double d) {
    return InCurrentCulture(fmt::format("{:.15G}", d));
}

std::string DoubleExtensions::ToGeneralString(float f) {
    return InCurrentCulture(fmt::format("{:.7G}", f));
}

const std::string& DoubleExtensions::LevelToSuffix(int level) {
    static const std::vector<std::string> _suffixes = [] {
        std::vector<std::string> suffixes = {"", "k", "m", "b", "t"};
        for (const char first : AtoZ) {
            for (const char second : AtoZ.substr(1)) {
                // The leading blank yields the single letters first: "A" is level 5, "Z" level 30
                // and "AA" level 31.
                suffixes.push_back(first == ' ' ? std::string{second} : std::string{first, second});
            }
        }
        suffixes.resize(suffixCount);
        return suffixes;
    }();
    return _suffixes.at(level);
}
