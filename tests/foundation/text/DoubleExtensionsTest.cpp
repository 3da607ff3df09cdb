/*
 * Checks the short text form of large numbers through tables of amount and expected string, then
 * repeats part of it with a device that uses a decimal comma. Failures print the amount, since the
 * loops share one expectation.
 */
#include "foundation/text/DoubleExtensions.h"

#include <gtest/gtest.h>

#include <limits>

#include "drive/SimulatedDevice.h"
#include "platform/scene/Engine.h"

TEST(ReadableNumbers, RoundToThreeDigitsAndAMagnitude) {
    const Engine engine;
    using Limits = std::numeric_limits<double>;
    // Amounts up to 1000 are cut to whole numbers; above that, three digits are kept, halves round
    // up and trailing zeros vanish. Rounding may carry into the next unit, as 999500 does. Letters
    // advance every three decades: A is 1e15, Z 1e90, AA 1e93, so 1e100 is 10AC. Infinity reads
    // like the largest double.
    const std::pair<double, const char*> cases[] = {
        {-5, "0"},
        {0.7, "0"},
        {999.9, "999"},
        {1000, "1000"},
        {1000.4, "1k"},
        {1225, "1.23k"},
        {1234.9, "1.23k"},
        {1235, "1.24k"},
        {1999.5, "2k"},
        {12345, "12.3k"},
        {100000, "100k"},
        {999499, "999k"},
        {999500, "1m"},
        {2.5e9, "2.5b"},
        {9.87654e12, "9.88t"},
        {1.5e15, "1.5A"},
        {4.56e92, "456Z"},
        {1e93, "1AA"},
        {1e100, "10AC"},
        {Limits::max(), "180CT"},
        {Limits::infinity(), "180CT"},
        {Limits::quiet_NaN(), "0"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(ToReadableString(amount), text) << amount;
}

TEST(ReadableNumbers, TakeTheDecimalSeparatorOfTheDevicesCulture) {
    struct CommaDevice : SimulatedDevice {
        CommaDevice() : SimulatedDevice("C", 1) {}
        std::string DecimalSeparator() const override { return ","; }
    };
    Engine engine;
    // Must replace the device before the first conversion below.
    engine.Provide<Device>(std::make_shared<CommaDevice>());
    const std::pair<double, const char*> cases[] = {
        {999.9, "999"},   {1000, "1000"},   {1234, "1,23k"}, {1500, "1,5k"},
        {12345, "12,3k"}, {123456, "123k"}, {2.5e9, "2,5b"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(ToReadableString(amount), text) << amount;
    EXPECT_EQ(DoubleExtensions::ToGeneralString(0.25), "0,25");
}
