#include "desktop/window/WindowIcon.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace {

constexpr int side = 128;

// Each shape gives the distance to its edge, negative inside. The icon spans -1 to 1, Y down.

float Tile(Vec2 p) {
    return glm::length(glm::max(glm::abs(p) - 0.52f, 0.f)) - 0.42f;
}

/// What four circles leave of the square between their centres.
float Sparkle(Vec2 p, float reach) {
    const Vec2 q = glm::abs(p);
    return std::max(reach * 0.97f - glm::length(q - reach), std::max(q.x, q.y) - reach);
}

/// An arc to the left and one to the right, with round ends.
float Waves(Vec2 p, float radius) {
    const Vec2 q = glm::abs(p);
    const float angle = std::min(std::atan2(q.y, q.x), 0.62f);
    return glm::distance(q, radius * Vec2(std::cos(angle), std::sin(angle))) - 0.06f;
}

float Coverage(float distance) {
    return std::clamp(0.5f - distance * side / 2, 0.f, 1.f);
}

Color ColorAt(Vec2 p) {
    return Color::Hex(0xFF5FA2)
        .Mix(Color::Hex(0x5B3FD0), std::clamp(0.45f + 0.38f * p.y + 0.15f * p.x, 0.f, 1.f))
        .Mix(Color::Hex(0x4DE1FF), Coverage(Waves(p, 0.72f)))
        .Mix(Color::White(), Coverage(Sparkle(p * Vec2(1, 0.76f), 0.54f)))
        .WithAlpha(Coverage(Tile(p)));
}

}  // namespace

Bitmap PaintWindowIcon() {
    Bitmap icon{side, side};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Color color = ColorAt((Vec2(x, y) + 0.5f) * (2.f / side) - 1.f);
            for (const float channel : {color.r, color.g, color.b, color.a}) {
                icon.pixels.push_back(static_cast<std::uint8_t>(channel * 255 + 0.5f));
            }
        }
    }
    return icon;
}
