/*
 * Holds a colour as four plain floats and derives new colours by value, without clamping any
 * channel.
 */
#pragma once

#include <cstdint>

/// A colour as it appears on screen (sRGB, alpha not premultiplied), each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Reads `rgb` as 0xRRGGBB: 0xFF8000 gives r = 255/255 = 1, g = 128/255, about 0.5, and b = 0.
    // Bits above the lowest 24 are masked off.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // A `t` outside 0 to 1 extrapolates past the two colours.
    constexpr Color Mix(Color to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};
