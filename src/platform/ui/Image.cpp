/*
 * Turns an image's settings into one shape, with an optional shadow shape beneath it, or into a
 * single glyph when the sprite is a character. The fill is applied last, as a sweep or as a
 * shortened rectangle with a tighter clip.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/ui/Fonts.h"
#include "platform/ui/Widget.h"

void Image::Draw(const Painter& painter) {
    if (!(fillAmount > 0) || color.a <= 0 || (needsSprite && !sprite)) return;
    if (sprite && sprite->glyph) return DrawGlyphSprite(painter);

    DrawShape shape{.rect = SpriteRect(painter.size), .frame = frame, .blur = blur, .texture = sprite.get()};
    const Vec2 size = shape.rect.Size();
    // Limits the radius to half the shorter side: `round` on 200 x 60 gives 30, a pill.
    shape.radius = std::min({radius, size.x / 2, size.y / 2});
    shape.colors.fill(color);
    if (const auto* gradient = Object().Get<Gradient>(); gradient && gradient->IsEnabled()) {
        shape.colors = gradient->Corners();
        for (Color& corner : shape.colors) corner = corner * color;
    }

    Painter part = painter;
    if (fillAmount < 1 && fill == Fill::Radial) {
        shape.sweep = fillAmount;
    } else if (fillAmount < 1) {
        // A bar keeps its round end; one too short for that is cut instead.
        const int axis = fill == Fill::Horizontal ? 0 : 1;
        const auto shorten = [&](Rect rect, float length) {
            if (axis == 0) rect.max.x = rect.min.x + length;
            if (axis == 1) rect.min.y = rect.max.y - length;
            return rect;
        };
        const float length = size[axis] * fillAmount;
        const Rect shown = shorten(shape.rect, length);
        Placement corner = painter.placement;
        corner.origin = corner.Apply(shown.min);
        part.clip = part.clip.Intersection(WindowBounds(corner, shown.Size()).Grown(1));
        // With radius 10, a bar 200 long filled to 0.05 shows 10 units: the shape stays 20 long to
        // keep its curve and the clip cuts it. A sprite keeps its full rectangle, so the picture
        // is cut rather than squeezed.
        if (!sprite) shape.rect = shorten(shape.rect, std::max(length, shape.radius * 2));
    }

    if (shadow.color.a > 0) {
        const Vec2 drop(0, shadow.offset);
        DrawShape cast{
            .rect = {shape.rect.min + drop, shape.rect.max + drop}, .radius = shape.radius, .blur = shadow.blur};
        cast.colors.fill(shadow.color);
        part.Add(cast);
    }
    part.Add(shape);
}

void Image::DrawGlyphSprite(const Painter& painter) const {
    // The floor of 1 avoids dividing by a zero advance and keeps the em within the shorter side.
    const float advance = std::max(Service<Fonts>().Advance(sprite->glyph, false), 1.f);
    const float em = std::min(painter.size.x, painter.size.y) / advance;
    const Vec2 pen = painter.size / 2.f + Vec2(-advance / 2, Fonts::middle) * em;
    painter.Add(DrawGlyph{.pen = pen, .character = sprite->glyph, .size = em, .color = color});
}

Rect Image::SpriteRect(Vec2 size) const {
    if (!sprite || stretches || sprite->width <= 0 || sprite->height <= 0) return {Vec2(0), size};
    const Vec2 natural(sprite->width, sprite->height);
    // A 100 x 50 picture in 200 x 200 is doubled to 200 x 100 and centred from y 50 to 150.
    const Vec2 fitted = natural * std::min(size.x / natural.x, size.y / natural.y);
    return {(size - fitted) / 2.f, (size + fitted) / 2.f};
}

std::array<Color, 4> Gradient::Corners() const {
    const Vec2 direction(-std::sin(glm::radians(angle)), std::cos(glm::radians(angle)));
    // Dividing by the reach puts the extreme corners at exactly 0 and 1. At 45 degrees the top
    // right is `from`, the bottom left `to`, and the others lie halfway.
    const float reach = std::abs(direction.x) + std::abs(direction.y);
    const auto at = [&](float x, float y) { return from.Mix(to, 0.5f + glm::dot(direction, Vec2(x, y)) / reach / 2); };
    return {at(-1, -1), at(1, -1), at(1, 1), at(-1, 1)};
}
