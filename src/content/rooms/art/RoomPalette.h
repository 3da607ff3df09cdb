#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/assets/Asset.h"

/// The named colours that the room's art shares, so that everything in it goes together.
class RoomPalette {
public:
    explicit RoomPalette(const Asset& colors);

    /// A name, or a colour written out.
    Color Read(const Asset& color) const;
    /// The member "color" of `owner`: one colour or a list of them. White when it is absent.
    std::vector<Color> ReadColors(const Asset& owner) const;

private:
    std::map<std::string, Color> named;
};
