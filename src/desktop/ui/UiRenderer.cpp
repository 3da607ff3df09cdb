/*
 * Walks a draw list in order and feeds shapes and characters to one batcher, so both overlap as
 * listed. Pictures are prepared before any shape is meshed, since the mesher looks up their
 * textures. Each character takes one of two paths: at rest it gets an image of its own size on the
 * pixel grid, otherwise a stepped size is stretched through its placement. Both end in AddQuad,
 * which fetches the image from the atlas and may flush the batcher early to make room there.
 */
#include "desktop/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "desktop/ui/Quads.h"
#include "desktop/ui/ShapeMesher.h"

namespace {

/// Larger text looks the same stretched, and shrink-to-fit would fill the atlas with sizes.
constexpr float largestRestingPixels = 96;
constexpr float smallestStretchedPixels = 12;
constexpr float thickestOutlineEms = 0.4f;
/// Narrow letters need finer positions than whole pixels to look evenly spaced.
constexpr char32_t firstWideCharacter = 0x2E80;
// Each narrow character can therefore take up to three images at one size, shifted by 0, 1/3 or
// 2/3 of a pixel.
constexpr float positionsToAPixel = 3;

float RoundTo(float value, float step) {
    return std::round(value / step) * step;
}

// Rounded to quarter pixels so that similar outlines share an image, but never down to none. An
// outline of 1 on a glyph of size 20, rasterised at 48, is 2.4 pixels and becomes 2.5.
float OutlinePixels(const DrawGlyph& glyph, float size) {
    if (!(glyph.outline > 0)) return 0;
    return std::max(RoundTo(std::min(glyph.outline / glyph.size, thickestOutlineEms) * size, 0.25f), 0.25f);
}

}  // namespace

void UiRenderer::Draw(const DrawList& list, GLuint framebuffer, Vec2 size, float restingScale) {
    batcher.Begin(framebuffer, size);
    PreparePictures(list);
    for (const DrawList::Item& item : list.items) {
        if (const auto* shape = std::get_if<DrawShape>(&item.what)) {
            ShapeMesher::Add(*shape, item.clip, batcher);
        } else {
            AddGlyph(std::get<DrawGlyph>(item.what), item.clip, restingScale);
        }
    }
    batcher.Flush();
    atlas.CountFrame();
}

void UiRenderer::PreparePictures(const DrawList& list) {
    for (const DrawList::Item& item : list.items) {
        const auto* shape = std::get_if<DrawShape>(&item.what);
        if (!shape || !shape->texture) continue;
        pictures.push_back({&*shape->texture, shape->rect.Size().x * glm::length(shape->placement.xAxis)});
    }
    GpuTexture::Prepare(pictures);
}

void UiRenderer::AddGlyph(const DrawGlyph& glyph, const Rect& clip, float restingScale) {
    const Placement& placement = glyph.placement;
    const float pixels = glyph.size * placement.Scale();
    // Phrased so that a size that isn't a number fails the test too.
    if (!(pixels >= 1 && glyph.color.a > 0.002f)) return;
    if (!batcher.Shows(Bounds(placement, Rect{glyph.pen, glyph.pen}.Grown(2 * glyph.size)), clip)) return;

    // Measures how far both axes are from the resting scale, as a share of it. At a resting scale
    // of 2, axes of 2.002 give about 0.0014 and still rest, while 2.01 gives 0.007 and stretches.
    const float stretch = glm::length(Vec2(placement.xAxis.x, placement.yAxis.y) / restingScale - 1.f);
    if (IsUpright(placement) && stretch < 0.002f && pixels <= largestRestingPixels) {
        AddRestingGlyph(glyph, clip, pixels);
    } else {
        AddStretchedGlyph(glyph, clip, pixels);
    }
}

void UiRenderer::AddRestingGlyph(const DrawGlyph& glyph, const Rect& clip, float pixels) {
    const Vec2 pen = glyph.placement.Apply(glyph.pen);
    const float steps = glyph.character < firstWideCharacter && pixels < 40 ? positionsToAPixel : 1;
    // With three steps, a pen at 10.4 rounds to step 31, which is pixel 10 and a shift of 1/3;
    // 10.9 rounds to step 33, pixel 11 without a shift.
    const float stepsFromLeft = std::round(pen.x * steps);
    const float left = std::floor(stepsFromLeft / steps);
    const float size = RoundTo(pixels, pixels < 40 ? 0.25f : 1);
    const float shift = (stepsFromLeft - left * steps) / steps;
    AddQuad({glyph.character, glyph.bold, size, OutlinePixels(glyph, size), shift, true},
            {.origin = {left, std::round(pen.y)}}, glyph.color, clip);
}

void UiRenderer::AddStretchedGlyph(const DrawGlyph& glyph, const Rect& clip, float pixels) {
    // Steps of an octave keep within what bilinear filtering shrinks well; large sizes take half steps to save room.
    const float stepsToAnOctave = pixels > largestRestingPixels ? 2 : 1;
    const float octaves = std::log2(std::max(pixels / smallestStretchedPixels, 1.f));
    // Rounds up, so that the image is shrunk rather than enlarged unless LargestSize caps it. Text
    // of 30 pixels uses 48; text of 100 takes the half step above 96, about 136.
    const float stepped = smallestStretchedPixels * std::exp2(std::ceil(octaves * stepsToAnOctave) / stepsToAnOctave);
    const float size = std::min(stepped, fonts.LargestSize(glyph.character));

    const Placement& placement = glyph.placement;
    const float unitsToAPixel = glyph.size / size;
    AddQuad({glyph.character, glyph.bold, size, OutlinePixels(glyph, size)},
            {placement.Apply(glyph.pen), placement.xAxis * unitsToAPixel, placement.yAxis * unitsToAPixel}, glyph.color,
            clip);
}

void UiRenderer::AddQuad(const GlyphRequest& request, const Placement& placement, Color color, const Rect& clip) {
    const GlyphAtlas::Entry* entry = atlas.Find(request);
    if (!entry) {
        // Quads already queued refer to the atlas as it is now, so they must be drawn before
        // MakeRoom changes it. If the second search fails too, the character is skipped.
        batcher.Flush();
        atlas.MakeRoom();
        entry = atlas.Find(request);
    }
    if (!entry || entry->box.IsEmpty()) return;

    // Images with colours of their own take only the opacity of the text colour.
    const Vec4 tint = Premultiplied(entry->isColor ? Color::White().WithAlpha(color.a) : color);
    const auto points = Corners(entry->box);
    const auto uvs = Corners(entry->uv);
    std::array<UiVertex, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = {placement.Apply(points[i]), uvs[i], tint};
    batcher.AddQuad({.texture = atlas.TextureName()}, clip, corners);
}
