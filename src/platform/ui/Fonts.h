#pragma once

#include <string_view>

/// The measures of the host's fonts: one family for Latin, Japanese and Chinese, with colour emoji and icons behind it.
/// The host draws every character so that the middle of a CJK character, an emoji or an icon lies `middle` ems above
/// the baseline; icons are one em wide.
class Fonts {
public:
    static constexpr float middle = 0.38f;

    virtual ~Fonts() = default;
    /// In ems; 0 for a character that takes no room, such as a variation selector.
    virtual float Advance(char32_t character, bool bold) = 0;
    /// The character of the icon with that name, such as "cog"; 0 when there is none.
    virtual char32_t Icon(std::string_view name) = 0;
};
