/*
 * Builds a function that gives the colour of a surface tile at any point. Each layer is read into
 * a function of its own, which finds the cell under the point, measures the distance to a shape's
 * edge there and returns a colour whose alpha is the share of the pixel covered. The finished
 * pattern lays these over the ground colour in the order listed. Nothing is remembered between
 * calls: random variation is drawn afresh from a seed made of the cell's index, so every pixel of
 * a cell agrees.
 */
#include "content/rooms/art/PatternReader.h"

#include "platform/math/Figures.h"
#include "platform/services/Random.h"

namespace {

using figure::Coverage;

/// A layer's cells: how many fit across and up the tile, and how far each row is shifted from the last.
struct Grid {
    struct Cell {
        /// From the cell's middle, in tile units.
        Vec2 local;
        Color color;
        /// The same wherever the cell is met, in this tile or the next.
        Random random;
    };

    Vec2 count;
    Vec2 offset;
    float stagger;
    std::vector<Color> colors;
    bool shuffled;

    // With a count of [4, 2] and a stagger of 0.5, uv (0.1, 0.6) becomes p = (0.4, 1.2). Row 1
    // shifts it to 0.9, so the cell is (0, 1) and `local` is (0.1, -0.15).
    Cell At(Vec2 uv) const {
        Vec2 p = (uv + offset) * count;
        // The row number is wrapped first, so the row above the tile is shifted like row 0.
        p.x += glm::mod(std::floor(p.y), count.y) * stagger;
        // `glm::mod` stays positive below zero, so cell -1 of 4 is cell 3 of the neighbouring
        // tile.
        const glm::ivec2 index = glm::mod(glm::floor(p), count);
        // Count and offset go into the seed so that layers with different grids vary differently.
        Random random(index.x * 7919 + index.y * 104729 + static_cast<int>(count.x * 31 + offset.x * 977));
        const std::size_t choice = shuffled ? random.Bits() : index.x + index.y;
        return {(glm::fract(p) - 0.5f) / count, colors[choice % colors.size()], random};
    }
};

Grid ReadGrid(const Asset& layer, const RoomPalette& palette, std::string_view countKey) {
    const Vec2 count = layer[countKey].AsVec2();
    // A fraction of a cell would be cut off at the tile's edge and break the seam.
    layer[countKey].Require(count.x >= 1 && count.y >= 1 && count == glm::floor(count), "should be whole counts");
    return {count, layer.AsVec2("offset", Vec2(0)), layer.Float("stagger", 0), palette.ReadColors(layer),
            layer.Bool("shuffle", false)};
}

Color Covering(Color color, float share) {
    return color.WithAlpha(color.a * share);
}

/// Upright for a count of [n, 1], level for [1, n].
Pattern ReadStripes(const Asset& layer, const RoomPalette& palette) {
    return [grid = ReadGrid(layer, palette, "stripes"), width = layer.Float("width", 0.5f),
            wave = layer.AsVec2("wave", Vec2(0))](Vec2 uv, float pixel) {
        // Stripes follow one another along the axis with the larger count; a tie goes to x.
        const int across = grid.count.y > grid.count.x ? 1 : 0;
        // `wave.x` is the number of waves along the tile, whole if the ends are to meet, and
        // `wave.y` their height in tile units.
        uv[across] += wave.y * std::sin(uv[1 - across] * wave.x * 2 * pi);
        const Grid::Cell cell = grid.At(uv);
        // `width` is a share of the cell: 0.5 at a count of 4 gives a stripe 0.125 wide. The
        // distance is negative inside it.
        return Covering(cell.color, Coverage(std::abs(cell.local[across]) - width / 2 / grid.count[across], pixel));
    };
}

/// Planks, tiles and bricks: lighter along the top, with the ground showing in the joints.
Pattern ReadBlocks(const Asset& layer, const RoomPalette& palette) {
    return [grid = ReadGrid(layer, palette, "blocks"), gap = layer.AsVec2("gap", Vec2(0.01f)),
            round = layer.Float("round", 0), grain = layer.Float("grain", 0),
            relief = layer.Float("relief", 0)](Vec2 uv, float pixel) {
        Grid::Cell cell = grid.At(uv);
        const float phase = cell.random.Float(0, 2 * pi);
        // From -0.5 at the block's bottom to 0.5 at its top, so a relief of 0.1 shades it from
        // 0.95 to 1.05.
        const float rise = cell.local.y * grid.count.y;
        const float vein = std::sin(rise * 21 + phase + 2.2f * std::sin(cell.local.x * 9 + phase * 3 + rise * 3));
        // Only the positive half of the wave counts, so grain darkens and never lightens.
        const float level = 1 + relief * rise - grain * std::max(vein, 0.f) * vein;
        // Half the cell less half the gap: 0.12 for a count of 4 and a gap of 0.01.
        const float edge = figure::Box(cell.local, (1.f / grid.count - gap) * 0.5f, round);
        return Covering(cell.color * Color{level, level, level}, Coverage(edge, pixel));
    };
}

Pattern ReadMotifs(const Asset& layer, const RoomPalette& palette) {
    using namespace figure;
    const auto shape = layer["figure"].OneOf<float (*)(Vec2)>({{"disc", Disc},
                                                               {"star", Star},
                                                               {"heart", Heart},
                                                               {"sparkle", Sparkle},
                                                               {"moon", Moon},
                                                               {"flower", Flower},
                                                               {"cloud", Cloud},
                                                               {"paw", Paw},
                                                               {"note", Note}});
    const float size = layer["size"].Float();
    // The radius is a divisor below.
    layer["size"].Require(size > 0, "should be above 0");
    return [grid = ReadGrid(layer, palette, "motifs"), shape, radius = size / 2, jitter = layer.Float("jitter", 0),
            tilt = glm::radians(layer.Float("tilt", 0))](Vec2 uv, float pixel) {
        Grid::Cell cell = grid.At(uv);
        Vec2 p = cell.local;
        // Jitter is a share of the free space beside the motif. A count of 4 and a size of 0.15
        // leave 0.05, so a jitter of 1 can just bring it to the cell's edge.
        for (int axis = 0; axis < 2; ++axis)
            p[axis] += cell.random.Float(-jitter, jitter) * (0.5f / grid.count[axis] - radius);
        // Saves the figure's arithmetic where it cannot reach, with room for shapes that exceed
        // their radius and for the smoothed edge. It must follow the jitter, which moves the
        // motif.
        if (glm::length(p) > radius * 1.2f + pixel) return Color::Clear();
        p = glm::angleAxis(cell.random.Float(-tilt, tilt), forwardAxis) * Vec3(p, 0);
        // Figures are drawn at radius 1; the distance is scaled back because `pixel` is in tile
        // units.
        return Covering(cell.color, Coverage(shape(p / radius) * radius, pixel));
    };
}

/// Overlapping fans of rings, like waves on a kimono.
Pattern ReadScales(const Asset& layer, const RoomPalette& palette) {
    const float rings = layer.Float("rings", 3);
    if (rings <= 0) layer["rings"].Fail("should be above 0");
    return [grid = ReadGrid(layer, palette, "scales"), rings](Vec2 uv, float pixel) {
        const float radius = 0.58f / grid.count.x;
        float fromCentre = 0;
        // Runs upwards from below the point and stops at the first fan that contains it, so lower
        // fans overlap higher ones. `row / 2` sets alternate rows half a cell apart.
        for (float row = std::floor(uv.y * grid.count.y) - 2; row <= uv.y * grid.count.y + 1; ++row) {
            fromCentre = glm::length(
                Vec2((glm::fract(uv.x * grid.count.x + row / 2) - 0.5f) / grid.count.x, uv.y - row / grid.count.y));
            if (fromCentre < radius) break;
        }
        // Each ring line fills the outer 0.32 of its spacing, so the last one ends exactly on the
        // fan's rim.
        const float spacing = radius / rings;
        return Covering(
            grid.colors[0],
            Coverage(std::abs(std::remainder(fromCentre + spacing * 0.16f, spacing)) - spacing * 0.16f, pixel));
    };
}

Pattern ReadLayer(const Asset& layer, const RoomPalette& palette) {
    if (layer.Has("stripes")) return ReadStripes(layer, palette);
    if (layer.Has("blocks")) return ReadBlocks(layer, palette);
    if (layer.Has("motifs")) return ReadMotifs(layer, palette);
    if (layer.Has("scales")) return ReadScales(layer, palette);
    layer.Fail("names no pattern");
}

}  // namespace

Pattern ReadPattern(const Asset& row, const RoomPalette& palette) {
    std::vector<Pattern> layers;
    for (const Asset& layer : row.Items("layers")) layers.push_back(ReadLayer(layer, palette));
    return [ground = palette.Read(row["color"]), layers](Vec2 uv, float pixel) {
        Color color = ground;
        for (const Pattern& layer : layers) {
            const Color over = layer(uv, pixel);
            // `over.a` serves as the share alone; mixing towards an opaque colour keeps an opaque
            // ground opaque.
            color = color.Mix(over.WithAlpha(1), over.a);
        }
        return color;
    };
}
