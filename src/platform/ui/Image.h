#pragma once

#include "platform/ui/Graphic.h"

/// A rounded rectangle over the whole widget: a plain panel, a frame, a glow, a gauge or a picture.
class Image : public Graphic {
public:
    enum class Fill { Horizontal, Vertical, Radial };
    /// A radius that makes circles and pills.
    static constexpr float round = 1e6f;

    struct Shadow {
        Color color = Color::Clear();
        float blur = 0;
        /// Downward.
        float offset = 0;
    };

    Color color;
    /// Shown whole and centred, in its own proportions unless `stretches`.
    TexturePtr sprite;
    bool stretches = false;
    /// Draws nothing, rather than a plain panel, while there is no sprite.
    bool needsSprite = false;
    float radius = 0;
    /// Above 0, only a frame of this width is drawn.
    float frame = 0;
    float blur = 0;
    Shadow shadow;
    /// The share that shows: from the left, from the bottom, or clockwise from the top.
    float fillAmount = 1;
    Fill fill = Fill::Horizontal;
    /// Marks a gauge, whose fill is worth reporting even when it is full.
    bool isGauge = false;

    void Draw(const Painter& painter) override;

private:
    void DrawGlyphSprite(const Painter& painter) const;
    Rect SpriteRect(Vec2 size) const;
};

/// While enabled, multiplies the colour of the image on its object by a blend of two colours.
class Gradient : public Component {
public:
    Color from;
    Color to;
    /// Degrees clockwise; at 0 it runs from top to bottom.
    float angle = 0;

    Gradient(Color from, Color to, float angle = 0) : from(from), to(to), angle(angle) {}

    /// Top left, top right, bottom right, bottom left.
    std::array<Color, 4> Corners() const;
};
