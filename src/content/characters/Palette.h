#pragma once

#include <array>

#include "platform/math/Color.h"

class Asset;

/// The colours of one character, by the job that they do.
struct Palette {
    /// `Key` is a part's leading colour, which a look chooses anew for each part.
    enum Slot { Skin, Hair, Tip, Eye, Main, Sub, Trim, Accent, Legs, Shoes, Key, SlotCount };

    std::array<Color, SlotCount> colors;

    Palette() = default;
    explicit Palette(const Asset& asset);

    Color operator[](Slot slot) const { return colors[slot]; }
};

/// A colour as a part names it: "#RRGGBB" or a slot of the palette, with a "+" for each step lighter or a "-" for
/// each step darker.
class Ink {
public:
    Ink(Palette::Slot slot = Palette::Key) : slot(slot) {}
    explicit Ink(const Asset& asset);

    Color In(const Palette& palette) const;

private:
    /// `SlotCount` for the fixed colour.
    Palette::Slot slot = Palette::SlotCount;
    Color fixed;
    int steps = 0;
};

/// Darker by some steps, toward violet as a painted shadow is.
Color Darker(Color color, float steps);
Color Lighter(Color color, float steps);
