/*
 * Stamps the widget's placement and clip on each shape or glyph and shades its colours, so
 * graphics pass plain colours in widget units.
 */
#include "platform/ui/Graphic.h"

void Painter::Add(DrawShape shape) const {
    shape.placement = placement;
    for (Color& color : shape.colors) color = Shade(color);
    list.items.push_back({shape, clip});
}

void Painter::Add(DrawGlyph glyph) const {
    glyph.placement = placement;
    glyph.color = Shade(glyph.color);
    list.items.push_back({glyph, clip});
}

Color Painter::Shade(Color color) const {
    // Dimming wins over pressing; the two tints are not combined.
    if (dimmed) {
        const float grey = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
        color = color.Mix({grey, grey, grey, color.a}, 0.9f) * Color{0.64f, 0.61f, 0.78f};
    } else if (pressed) {
        color = color * Color{0.86f, 0.84f, 0.9f};
    }
    return color.WithAlpha(color.a * alpha);
}
