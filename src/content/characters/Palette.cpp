/*
 * Turns a character's asset into a full set of colours, and resolves the colours that parts name
 * against it. An Ink is parsed once from text, without a palette. Ink::In then looks up its slot
 * in whichever palette is given and applies the steps through Darker or Lighter.
 */
#include "content/characters/Palette.h"

#include <algorithm>
#include <cmath>

#include "content/assets/Asset.h"

namespace {

// Must keep the order of Palette::Slot, because a name's index here is cast to the slot.
constexpr std::array<std::string_view, Palette::SlotCount> slotNames{"skin", "hair",   "tip",  "eye",   "main", "sub",
                                                                     "trim", "accent", "legs", "shoes", "key"};

}  // namespace

Palette::Palette(const Asset& asset) {
    // Read first, because the fallbacks for tip and shoes, and the key colour, copy from these
    // slots.
    for (const Slot slot : {Hair, Eye, Main, Sub, Trim, Accent}) colors[slot] = asset[slotNames[slot]].AsColor();
    colors[Skin] = asset.AsColor("skin", Color::Hex(0xFFE9DC));
    colors[Tip] = asset.AsColor("tip", Lighter(colors[Hair], 1));
    colors[Legs] = asset.AsColor("legs", Color::White());
    colors[Shoes] = asset.AsColor("shoes", colors[Sub]);
    colors[Key] = colors[Accent];
}

Ink::Ink(const Asset& asset) {
    const std::string text = asset.Text();
    if (text.starts_with('#')) {
        fixed = asset.AsColor();
        return;
    }
    const auto name = std::ranges::find(slotNames, text.substr(0, text.find_first_of("+-")));
    asset.Require(name != slotNames.end(), "\"" + text + "\" is not a colour of the palette");
    slot = static_cast<Palette::Slot>(name - slotNames.begin());
    // Signs are counted over the whole text: "main--" gives Main with -2 steps, and "hair+-" gives
    // Hair with 0.
    steps = static_cast<int>(std::ranges::count(text, '+') - std::ranges::count(text, '-'));
}

Color Ink::In(const Palette& palette) const {
    if (slot == Palette::SlotCount) return fixed;
    return steps < 0 ? Darker(palette[slot], -steps) : Lighter(palette[slot], steps);
}

Color Darker(Color color, float steps) {
    // The weak channels fall fastest, which deepens a pastel where a plain multiple would grey it.
    const float top = std::max({color.r, color.g, color.b, 0.01f});
    // The strongest channel has a ratio of 1, so only `kept` lowers it.
    const auto deepen = [&](float channel, float kept) {
        return top * std::pow(channel / top, 1 + 0.25f * steps) * std::pow(kept, steps);
    };
    return {deepen(color.r, 0.87f), deepen(color.g, 0.83f), deepen(color.b, 0.9f), color.a};
}

Color Lighter(Color color, float steps) {
    // Each step covers 30% of the remaining way to white: one step mixes in 0.3, two mix in 0.51.
    return color.Mix(Color::White(), 1 - std::pow(0.7f, steps));
}
