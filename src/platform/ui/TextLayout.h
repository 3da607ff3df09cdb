#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"

class Fonts;

enum class Align { Start, Centre, End };

/// A text set into a rectangle. It wraps, then shrinks, and as a last resort ends in an ellipsis: it never spills.
struct TextLayout {
    struct Request {
        std::u32string text;
        Vec2 room{0};
        float fontSize = 0;
        bool bold = false;
        bool wraps = true;
        Align horizontal = Align::Start;
        Align vertical = Align::Centre;

        bool operator==(const Request&) const = default;
    };
    struct Character {
        char32_t code;
        /// In the request's text.
        std::size_t index;
        /// On the baseline, from the room's top left.
        Vec2 pen;
        float advance;
    };

    float fontSize = 0;
    std::vector<Character> characters;
    /// Where a further character would go.
    Vec2 end{0};

    static TextLayout Of(const Request& request, Fonts& fonts);
};
