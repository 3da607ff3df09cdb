#pragma once

#include "desktop/text/GlyphAtlas.h"
#include "desktop/ui/UiBatcher.h"
#include "platform/ui/DrawList.h"

/// Draws the UI's list over whatever a framebuffer holds. Text at rest is rasterised at its own size and set on the
/// pixel grid; text that is scaled or turned stretches the nearest of a few sizes, so a tween costs no rasterising.
class UiRenderer {
public:
    explicit UiRenderer(SystemFonts& fonts) : fonts(fonts), atlas(fonts) {}

    /// `restingScale` is the pixels to a unit of a widget that nothing scales.
    void Draw(const DrawList& list, GLuint framebuffer, Vec2 size, float restingScale);

private:
    void PreparePictures(const DrawList& list);
    void AddGlyph(const DrawGlyph& glyph, const Rect& clip, float restingScale);
    void AddRestingGlyph(const DrawGlyph& glyph, const Rect& clip, float pixels);
    void AddStretchedGlyph(const DrawGlyph& glyph, const Rect& clip, float pixels);
    /// `placement` maps the pixels of the rasterised character, from its pen.
    void AddQuad(const GlyphRequest& request, const Placement& placement, Color color, const Rect& clip);

    SystemFonts& fonts;
    GlyphAtlas atlas;
    UiBatcher batcher;
    std::vector<GpuTexture::Use> pictures;
};
