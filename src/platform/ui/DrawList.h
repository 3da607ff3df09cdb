#pragma once

#include <array>
#include <variant>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/render/Texture.h"

/// Maps a widget's own units (X right, Y down) to window pixels from the top left.
struct Placement {
    Vec2 origin{0};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    Vec2 Apply(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    /// Pixels to a unit.
    float Scale() const { return glm::length(yAxis); }
};

/// A rounded rectangle with smooth edges: filled or a frame, plain or with a picture.
struct DrawShape {
    Placement placement;
    Rect rect;
    float radius = 0;
    /// Above 0, only a frame of this width inside the edge is drawn.
    float frame = 0;
    /// The edge fades out over this distance either side of it, for shadows and glows.
    float blur = 0;
    /// Below 1, only this share of a turn is drawn, clockwise from the top.
    float sweep = 1;
    /// Top left, top right, bottom right, bottom left; they tint the picture.
    std::array<Color, 4> colors;
    /// Stretched over the rectangle. Never a glyph texture.
    const Texture* texture = nullptr;
};

/// One character. `size` is the em, and the pen stands on the baseline.
struct DrawGlyph {
    Placement placement;
    Vec2 pen{0};
    char32_t character = 0;
    float size = 0;
    bool bold = false;
    /// Above 0, the character's silhouette is drawn, thickened by this much: an outline to go under the character
    /// itself. Colour emoji have none.
    float outline = 0;
    /// Colour emoji take only the alpha.
    Color color;
};

/// The UI of one frame, back to front, for the host to draw.
struct DrawList {
    struct Item {
        std::variant<DrawShape, DrawGlyph> what;
        /// In window pixels from the top left.
        Rect clip;
    };

    std::vector<Item> items;
};
