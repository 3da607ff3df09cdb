/*
 * Lays the text out again only when the text, icon, room or style has changed, then draws the
 * stored characters. Outlines go down in a pass of their own first, so that none covers a
 * neighbouring character.
 */
#include "platform/ui/Label.h"

#include <cmath>

#include "platform/text/Utf8.h"
#include "platform/ui/Fonts.h"

void Label::Draw(const Painter& painter) {
    if (text.empty() && !icon && !caret) return;
    Refresh(painter.size);
    if (outline > 0) DrawCharacters(painter, true);
    DrawCharacters(painter, false);
    if (caret) DrawCaret(painter);
}

void Label::Refresh(Vec2 room) {
    TextLayout::Request wanted{{}, room, fontSize, bold, wraps, horizontal, vertical};
    if (wanted == request && text == laidOutText && icon == laidOutIcon) return;
    // Stored while its text is still empty, because the comparison above is made with an empty
    // text too; the text itself is compared through `laidOutText`.
    request = wanted;
    laidOutText = text;
    laidOutIcon = icon;

    constexpr char32_t noBreakSpace = 0xA0;
    if (icon) wanted.text = text.empty() ? std::u32string{icon} : std::u32string{icon, noBreakSpace};
    wanted.text += utf8::Decode(text);
    layout = TextLayout::Of(wanted, Service<Fonts>());
}

void Label::DrawCharacters(const Painter& painter, bool asOutline) const {
    const float em = layout.fontSize;
    for (const TextLayout::Character& character : layout.characters) {
        if (character.code <= U' ' || character.advance <= 0) continue;
        const bool isIcon = character.index < PrefixLength();
        DrawGlyph glyph{.pen = character.pen, .character = character.code, .size = em, .bold = bold};
        // The outline shrinks with the text: 3 at size 30 becomes 2 when the layout settles on 20.
        glyph.outline = asOutline ? outline * em / fontSize : 0;
        glyph.color = asOutline ? outlineColor : isIcon ? iconColor.value_or(color) : color;
        if (!pose || isIcon) {
            painter.Add(glyph);
            continue;
        }
        const Pose posed = pose(character.index - PrefixLength());
        if (posed.scale <= 0) continue;
        const Vec2 middle = character.pen + Vec2(character.advance / 2, -Fonts::middle * em);
        Painter moved = painter;
        // Moves the origin so that scaling leaves the character's middle in place: at scale 0.5 a
        // middle at 100 shifts the origin by 50, and 50 + 0.5 * 100 is 100 again.
        moved.placement.origin = painter.placement.Apply(middle * (1 - posed.scale) + posed.shift * em);
        moved.placement.xAxis *= posed.scale;
        moved.placement.yAxis *= posed.scale;
        moved.Add(glyph);
    }
}

void Label::DrawCaret(const Painter& painter) const {
    const float em = layout.fontSize;
    const auto drawBar = [&](Vec2 corner, Vec2 size) {
        painter.Add(DrawShape{.rect = {corner, corner + size}, .colors = {color, color, color, color}});
    };
    const std::size_t at = caret->index + PrefixLength();
    // Stands when no character has the caret's index, as at the end of the text.
    Vec2 pen = layout.end;
    for (const TextLayout::Character& character : layout.characters) {
        if (character.index == at) pen = character.pen;
        // With the caret at 5 and 2 composing, characters 3 and 4 are underlined.
        if (character.index < at && character.index + caret->composing >= at) {
            drawBar(character.pen + Vec2(0, 0.18f * em), {character.advance, 0.06f * em});
        }
    }
    if (std::fmod(Loop().UnscaledNow(), 1.0) < 0.65) drawBar(pen + Vec2(0, -0.95f * em), Vec2(0.07f, 1.15f) * em);
}
