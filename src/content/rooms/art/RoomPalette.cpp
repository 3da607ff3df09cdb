/*
 * Keeps the shared colours by name and resolves an asset's colour entries against them.
 */
#include "content/rooms/art/RoomPalette.h"

RoomPalette::RoomPalette(const Asset& colors) {
    for (const auto& [name, color] : colors.Members()) named[name] = color.AsColor();
}

Color RoomPalette::Read(const Asset& color) const {
    // Names are tried first, so a name wins over the same text as a written colour.
    const auto found = named.find(color.Text());
    return found != named.end() ? found->second : color.AsColor();
}

std::vector<Color> RoomPalette::ReadColors(const Asset& owner) const {
    if (!owner.Has("color")) return {Color::White()};
    const Asset colors = owner["color"];
    if (colors.IsText()) return {Read(colors)};
    std::vector<Color> list;
    for (const Asset& color : colors.Items()) list.push_back(Read(color));
    // Callers take a remainder by the list's size.
    colors.Require(!list.empty(), "needs a colour");
    return list;
}
