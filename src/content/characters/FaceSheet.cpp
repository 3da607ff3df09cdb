/*
 * Paints the decals of a face into one texture and tells the face mesh where each of them lies.
 * Figures are distance functions that can be combined, and a Brush turns them into soft-edged
 * pixels inside one decal's cell. FaceSheet packs the painting into a function that the texture
 * carries, while DecalExtent and DecalUv describe the same cells to the mesh. Both sides measure
 * points in model units from the cell's middle, with y upward, so cells and density can change in
 * one place.
 */
#include "content/characters/FaceSheet.h"

#include <algorithm>
#include <cmath>

namespace {

/// At this density both the full and the half-size view get a level of detail a little finer than their own pixels.
constexpr float pixelsPerUnit = 360;
// The sheet is 16 by 8 squares, which makes 368 by 184 pixels.
constexpr float squarePixels = 23;
constexpr Vec2 sheetSize{16 * squarePixels, 8 * squarePixels};

/// In squares from the bottom left, in the order of `Decal`. Each keeps a clear margin against bleeding.
constexpr std::array<Rect, static_cast<std::size_t>(Decal::Count)> cells{{
    {{0, 0}, {4, 4}},
    {{4, 0}, {8, 4}},
    {{0, 4}, {5, 6}},
    {{5, 4}, {7, 5}},
    {{8, 0}, {11, 2}},
    {{11, 0}, {13, 3}},
    {{13, 0}, {15, 3}},
    {{8, 2}, {10, 4}},
    {{0, 6}, {2, 8}},
    {{2, 6}, {4, 8}},
    {{4, 6}, {6, 8}},
    {{6, 6}, {8, 8}},
    {{8, 6}, {10, 8}},
    {{10, 6}, {12, 8}},
    {{12, 6}, {14, 8}},
    {{14, 6}, {16, 8}},
    {{8, 4}, {10, 6}},
}};

constexpr Color lipLine = Color::Hex(0x8E3B4E);
constexpr Color mouthInside = Color::Hex(0xB23C58);
constexpr Color tongue = Color::Hex(0xFF94A6);
constexpr Color water = Color::Hex(0x8FDCFF);

/// In pixels.
Rect CellOf(Decal decal) {
    const Rect& cell = cells[static_cast<std::size_t>(decal)];
    return {cell.min * squarePixels, cell.max * squarePixels};
}

// A figure is a function from a point to its distance from the figure's edge, negative inside.

auto Oval(Vec2 centre, Vec2 radii) {
    // Exact for a circle but short along the longer axis of an oval: with radii 0.04 and 0.02, a
    // point 0.02 beyond the long end gets 0.01. Soft edges are therefore wider there.
    return [=](Vec2 p) { return (glm::length((p - centre) / radii) - 1) * std::min(radii.x, radii.y); };
}

/// A line whose half-width goes from `from.z` to `to.z`.
auto Stroke(Vec3 from, Vec3 to) {
    // The point is projected onto the line and held between its ends, which rounds them off. The
    // half-width is mixed along with the position, so from 0.002 to 0.032 it is 0.017 midway. The
    // ends must differ in x or y, as their distance is a divisor.
    return [=](Vec2 p) {
        const Vec2 way = to - from;
        const Vec3 nearest =
            glm::mix(from, to, std::clamp(glm::dot(p - Vec2(from), way) / glm::dot(way, way), 0.f, 1.f));
        return glm::distance(p, Vec2(nearest)) - nearest.z;
    };
}

/// The graph of `height` as a line, out to `reach` on either side.
auto Graph(float reach, float halfWidth, auto height) {
    // Measures to the graph's point at the same x and not to the nearest one, so steep parts come
    // out thinner.
    return [=](Vec2 p) {
        const float x = std::clamp(p.x, -reach, reach);
        return glm::distance(p, Vec2(x, height(x))) - halfWidth;
    };
}

// The larger distance is negative only where both are, so this is the overlap of two figures.
auto Both(auto one, auto other) {
    return [=](Vec2 p) { return std::max(one(p), other(p)); };
}

// A negative amount shrinks the figure.
auto Grown(auto figure, float by) {
    return [=](Vec2 p) { return figure(p) - by; };
}

// A four-pointed star with hollow sides. Its tips reach 1.17 radii along the axes, but on the
// diagonal the edge is at only 0.29 radii in x and in y.
auto Twinkle(Vec2 centre, float radius) {
    return [=](Vec2 p) {
        const Vec2 root = glm::sqrt(glm::abs(p - centre) / radius);
        return (root.x + root.y - 1.08f) * radius * 0.6f;
    };
}

/// Paints in one decal's cell, in the model's units from its middle.
class Brush {
public:
    Brush(Bitmap& bitmap, Decal decal) : bitmap(bitmap), cell(CellOf(decal)) {}

    /// `ink` is a colour, or a function from a point to one.
    template <class Figure, class Paint>
    Brush& Fill(const Figure& figure, const Paint& ink, float softness = 1 / pixelsPerUnit) {
        // The loops stay within the cell, so a figure that is too large is cut off and does not
        // spill into a neighbour.
        for (int y = static_cast<int>(cell.min.y); y < cell.max.y; ++y) {
            for (int x = static_cast<int>(cell.min.x); x < cell.max.x; ++x) {
                const Vec2 point = (Vec2(x, y) + 0.5f - cell.Centre()) / pixelsPerUnit;
                // A pixel on the edge is half covered, and the cover runs from 0 to 1 over the
                // width of softness. By default that is one pixel; a softness of 0.03 fades from
                // 0.015 outside the edge to 0.015 inside.
                const float cover = std::min(0.5f - figure(point) / softness, 1.f);
                if (cover <= 0) continue;
                if constexpr (std::is_same_v<Paint, Color>) {
                    Blend(x, y, ink, cover);
                } else {
                    Blend(x, y, ink(point), cover);
                }
            }
        }
        return *this;
    }

private:
    void Blend(int x, int y, Color color, float cover) {
        // Cells count y from the bottom while the bitmap's rows start at the top, hence the
        // reversal.
        std::uint8_t* pixel = &bitmap.pixels[4 * ((bitmap.height - 1 - y) * bitmap.width + x)];
        const float over = color.a * cover;
        const float under = pixel[3] / 255.f * (1 - over);
        // Must come before the division below, because over and under are both 0 when nothing is
        // laid on a clear pixel.
        if (over <= 0) return;
        // Colours are stored without their alpha multiplied in, so the weighted sum is divided by
        // the total weight. White at half cover on opaque black gives 128 and stays opaque.
        const Vec3 mixed =
            (Vec3(color.r, color.g, color.b) * 255.f * over + Vec3(pixel[0], pixel[1], pixel[2]) * under) /
            (over + under);
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = static_cast<std::uint8_t>(mixed[channel] + 0.5f);
        pixel[3] = static_cast<std::uint8_t>((over + under) * 255 + 0.5f);
    }

    Bitmap& bitmap;
    Rect cell;
};

auto Gradient(float fromY, Color from, float toY, Color to) {
    return [=](Vec2 p) { return from.Mix(to, glm::smoothstep(0.f, 1.f, (p.y - fromY) / (toY - fromY))); };
}

void PaintIris(Brush brush, Color eye, Pupil pupil) {
    const Color deep = Darker(eye, 6);
    const auto iris = Oval({0, 0}, {0.069f, 0.09f});
    const auto inside = Grown(iris, -0.006f);
    // Later fills cover earlier ones: the dark rim, the coloured inside, the glow at the bottom,
    // the pupil and the two highlights. The star goes over them all.
    brush.Fill(iris, Gradient(0.03f, Darker(eye, 9), -0.1f, Darker(eye, 3)))
        .Fill(inside, Gradient(0.06f, deep, -0.035f, eye))
        .Fill(Both(inside, Oval({0, -0.068f}, {0.052f, 0.036f})), Lighter(eye, 2.4f), 0.014f)
        .Fill(Oval({0, 0.008f}, {pupil == Pupil::Slit ? 0.014f : 0.031f, 0.044f}), Darker(eye, 8), 0.005f)
        .Fill(Oval({-0.028f, 0.036f}, {0.024f, 0.022f}), Color::White())
        .Fill(Oval({0.033f, -0.036f}, {0.011f, 0.011f}), Color::White());
    if (pupil == Pupil::Star) brush.Fill(Twinkle({0.004f, -0.008f}, 0.032f), Color::Hex(0xFFF3B8));
}

/// It is drawn straight, with the outer corner to the right; the mesh bends it along the lid.
void PaintLash(Brush brush, Color ink, Color skin, bool longLashes) {
    // This first line is a fold in the skin above the lash. The three strokes after it share their
    // end points and half-widths, so they join into one tapering line.
    brush.Fill(Stroke({-0.075f, 0.034f, 0.001f}, {0.02f, 0.036f, 0.003f}), Darker(skin, 2.5f).WithAlpha(0.7f))
        .Fill(Stroke({-0.128f, 0, 0.002f}, {-0.04f, 0.003f, 0.011f}), ink)
        .Fill(Stroke({-0.04f, 0.003f, 0.011f}, {0.06f, 0.005f, 0.015f}), ink)
        .Fill(Stroke({0.06f, 0.005f, 0.015f}, {0.135f, -0.002f, 0.003f}), ink);
    if (!longLashes) return;
    brush.Fill(Stroke({0.065f, 0.008f, 0.011f}, {0.098f, 0.04f, 0.001f}), ink)
        .Fill(Stroke({0.025f, 0.01f, 0.008f}, {0.05f, 0.036f, 0.001f}), ink);
}

void PaintEyes(Bitmap& bitmap, const Palette& palette, Pupil pupil, bool longLashes) {
    const Color ink = Color::Hex(0x2E1830).Mix(Darker(palette[Palette::Hair], 5), 0.25f);
    Brush(bitmap, Decal::EyeWhite)
        .Fill(Oval({0.008f, 0.012f}, {0.094f, 0.102f}), Gradient(0.07f, Color::Hex(0xC9C0E8), 0.02f, Color::White()))
        .Fill(Graph(0.04f, 0.003f, [](float x) { return 5 * (x - 0.006f) * (x - 0.006f) - 0.091f; }),
              ink.WithAlpha(0.6f));
    PaintIris(Brush(bitmap, Decal::Iris), palette[Palette::Eye], pupil);
    PaintLash(Brush(bitmap, Decal::Lash), ink, palette[Palette::Skin], longLashes);
    // The oval sits a little to the left, so it trims the right end of the line into a taper, and
    // that is the outer end of the brow.
    Brush(bitmap, Decal::Brow)
        .Fill(
            Both(Graph(0.05f, 0.0058f, [](float x) { return 0.006f - 4 * x * x; }), Oval({-0.01f, 0}, {0.064f, 0.02f})),
            ink.Mix(Darker(palette[Palette::Hair], 4), 0.7f).WithAlpha(0.9f));
}

void PaintMarks(Bitmap& bitmap) {
    Brush blush(bitmap, Decal::Blush);
    blush.Fill(Oval({0, 0}, {0.062f, 0.034f}), Color::Hex(0xFF7F9C, 0.55f), 0.03f);
    for (const float x : {-0.024f, 0.f, 0.024f}) {
        blush.Fill(Stroke({x - 0.005f, -0.01f, 0.002f}, {x + 0.005f, 0.012f, 0.003f}), Color::Hex(0xF2587E, 0.6f));
    }
    for (const Decal decal : {Decal::Tear, Decal::Sweat}) {
        // One stroke with a thin top and a wide bottom already has the shape of a drop.
        const auto drop = Stroke({0, 0.055f, 0.002f}, {0, -0.03f, 0.032f});
        Brush(bitmap, decal)
            .Fill(Grown(drop, 0.005f), Darker(water, 2))
            .Fill(drop, Gradient(0.03f, Color::White(), -0.04f, water))
            .Fill(Oval({-0.011f, -0.03f}, {0.008f, 0.012f}), Color::White());
    }
    const auto vein = [](Vec2 p) {
        // Taking absolute values folds the four quarters into one. A ring around (0.044, 0.044),
        // cut by a circle about the middle, thus becomes four arcs that bulge inward.
        return std::max(std::abs(glm::distance(glm::abs(p), Vec2(0.044f)) - 0.03f) - 0.007f, glm::length(p) - 0.046f);
    };
    Brush(bitmap, Decal::Vein).Fill(Grown(vein, 0.005f), Color::White()).Fill(vein, Color::Hex(0xF03355));
}

// The outline is the figure grown by 0.004 and painted first, so that the inside covers all but
// its rim. The tongue is clipped to the mouth and may be placed partly below it.
void PaintOpenMouth(Brush brush, const auto& figure, float tongueY) {
    brush.Fill(Grown(figure, 0.004f), lipLine)
        .Fill(figure, mouthInside)
        .Fill(Both(figure, Oval({0, tongueY}, {0.034f, 0.026f})), tongue);
}

void PaintMouths(Bitmap& bitmap) {
    const auto line = [&](Decal decal, float reach, auto height) {
        Brush(bitmap, decal).Fill(Graph(reach, 0.0058f, height), lipLine);
    };
    line(Decal::SmallSmile, 0.031f, [](float x) { return 15 * x * x; });
    // At the reach of 0.038 the sine's argument is 3.04, just under pi, so each side of the middle
    // holds one dip.
    line(Decal::CatMouth, 0.038f, [](float x) { return 0.014f - 0.014f * std::abs(std::sin(x * 80)); });
    line(Decal::FlatMouth, 0.02f, [](float x) { return 0.004f + 9 * x * x + 0.08f * x; });
    line(Decal::Wobble, 0.04f, [](float x) { return 0.006f * std::cos(x * 170); });

    // These two are half planes for cutting an oval. The edge of the first curves up toward the
    // sides, so a mouth cut with it has raised corners.
    const auto below = [](float y) { return [y](Vec2 p) { return p.y - y - 2 * p.x * p.x; }; };
    const auto above = [](float y) { return [y](Vec2 p) { return y - p.y; }; };
    PaintOpenMouth(Brush(bitmap, Decal::Laugh), Both(Oval({0, 0.018f}, {0.04f, 0.056f}), below(0.018f)), -0.028f);
    PaintOpenMouth(Brush(bitmap, Decal::Wail), Both(Oval({0, -0.02f}, {0.046f, 0.046f}), above(-0.028f)), -0.036f);
    PaintOpenMouth(Brush(bitmap, Decal::Gasp), Oval({0, -0.004f}, {0.021f, 0.027f}), -0.034f);
    PaintOpenMouth(Brush(bitmap, Decal::Grin), Both(Oval({0, 0.016f}, {0.029f, 0.036f}), below(0.014f)), -0.02f);
    const auto shout = Both(Oval({0, -0.02f}, {0.034f, 0.04f}), above(-0.02f));
    PaintOpenMouth(Brush(bitmap, Decal::Shout), shout, -0.034f);
    // A stroke that narrows to nothing makes a pointed tooth, and clipping it to the mouth hides
    // the part above the edge.
    Brush(bitmap, Decal::Shout)
        .Fill(Both(shout, Stroke({0.014f, 0.018f, 0.01f}, {0.013f, -0.003f, 0})), Color::White());
}

}  // namespace

TexturePtr FaceSheet(const Palette& palette, Pupil pupil, bool longLashes) {
    // Captured by value, because the texture keeps this function after the arguments are gone. The
    // three painters fill different cells, so their order is free.
    const auto paint = [=](Bitmap& bitmap) {
        PaintEyes(bitmap, palette, pupil, longLashes);
        PaintMarks(bitmap);
        PaintMouths(bitmap);
    };
    return std::make_shared<Texture>(
        Texture{.width = static_cast<int>(sheetSize.x), .height = static_cast<int>(sheetSize.y), .paint = paint});
}

Vec2 DecalExtent(Decal decal) {
    // Half a cell less a margin of 3 pixels. A cell of 2 by 2 squares gives (23 - 3) / 360, or
    // about 0.056 each way.
    return (CellOf(decal).Size() * 0.5f - 3.f) / pixelsPerUnit;
}

Vec2 DecalUv(Decal decal, Vec2 point) {
    // The result counts from the bottom left, in agreement with the reversed rows in Blend. The
    // middle of a cell from (0, 0) to (4, 4) is pixel (46, 46), which gives (0.125, 0.25).
    return (CellOf(decal).Centre() + point * pixelsPerUnit) / sheetSize;
}
