#pragma once

#include "platform/math/Math.h"

/// The window's size in pixels, kept up to date by the host. Screen points count from its bottom left.
struct Screen {
    int width = 540;
    int height = 960;

    Vec2 Size() const { return Vec2(width, height); }
    /// The middle, in whole pixels.
    Vec2 Centre() const { return Vec2(width / 2, height / 2); }
    /// Converts a screen point to window pixels from the top left, or back.
    Vec2 Flipped(Vec2 point) const { return {point.x, static_cast<float>(height) - point.y}; }
};
