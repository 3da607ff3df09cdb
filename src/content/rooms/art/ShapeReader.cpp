/*
 * Reads a part's bare shape into a recipe. `ReadShape` picks a reader by the key that the part
 * carries; the reader takes its numbers out of the asset at once, checks counts and sizes, and
 * returns a function that holds them by value. Flat figures pass through a common outline, a
 * closed loop of points, which is then filled, extruded or traced with a tube. Colour, place and
 * repetition are left to the caller, apart from the shadow, which brings its own shade.
 */
#include "content/rooms/art/ShapeReader.h"

#include <algorithm>

namespace {

using Outline = std::vector<Vec2>;

Outline ReadPoints(const Asset& list, std::size_t least) {
    Outline points;
    for (const Asset& point : list.Items()) points.push_back(point.AsVec2());
    list.Require(points.size() >= least, "has too few points");
    return points;
}

/// Clockwise from the top.
Vec2 OnCircle(float turn) {
    return {std::sin(turn * 2 * pi), std::cos(turn * 2 * pi)};
}

// Corners are set half a step round, so a side and not a corner is on top: 4 sides give an upright
// square.
Outline Disc(int sides) {
    Outline points;
    for (int i = 0; i < sides; ++i) points.push_back(OnCircle((i + 0.5f) / sides) * 0.5f);
    return points;
}

Outline Rectangle(Vec2 size, float radius) {
    // A rounded corner takes four points, a sharp one just its own.
    const int steps = radius > 0 ? 3 : 0;
    Outline points;
    for (int quarter = 0; quarter < 4; ++quarter) {
        // The centre of the corner's arc. For a size of (2, 1) and a radius of 0.1 the first is
        // (0.9, 0.4), and its arc runs from (0.9, 0.5) to (1, 0.4).
        const Vec2 corner = glm::sign(OnCircle((quarter + 0.5f) / 4)) * (size * 0.5f - radius);
        for (int i = 0; i <= steps; ++i) points.push_back(corner + OnCircle((quarter + i / 3.f) / 4) * radius);
    }
    return points;
}

Outline Star() {
    Outline points;
    // Even points are tips, the first one on top; odd points are the notches between them.
    for (int i = 0; i < 10; ++i) points.push_back(OnCircle(i / 10.f) * (i % 2 ? 0.28f : 0.53f));
    return points;
}

Outline Moon() {
    Outline points;
    for (int i = 0; i <= 9; ++i) points.push_back(OnCircle(0.36f + i * 0.075f) * 0.5f);
    // The inner edge runs back the other way round a shifted centre, so that both arcs form one
    // loop.
    for (int i = 1; i < 6; ++i) points.push_back(Vec2(0.2f, 0.07f) + OnCircle(0.97f - i * 0.09f) * 0.39f);
    return points;
}

/// Completes the right half of an outline, given from top to bottom, with its mirror image.
Outline Symmetric(Outline half) {
    // Walks back from the bottom to continue the loop up the left side. Points on the axis are
    // their own mirror image and would be doubled: the heart's 8 points become 14.
    for (std::size_t i = half.size(); i-- > 0;) {
        if (half[i].x != 0) half.push_back({-half[i].x, half[i].y});
    }
    return half;
}

// Figures are about one unit across, so that multiplying by a size gives their measurements.
// `sides` matters to the disc alone.
Outline Figure(const Asset& name, int sides) {
    return name.OneOf<Outline>({
        {"disc", Disc(sides)},
        {"star", Star()},
        {"moon", Moon()},
        {"heart",
         Symmetric(
             {{0, .26f}, {.1f, .42f}, {.26f, .47f}, {.42f, .4f}, {.5f, .22f}, {.45f, 0}, {.26f, -.25f}, {0, -.47f}})},
        {"arch", Symmetric({{0, .5f}, {.19f, .47f}, {.35f, .38f}, {.46f, .24f}, {.5f, .08f}, {.5f, -.5f}})},
        {"cloud", Symmetric({{0, .5f},
                             {.13f, .42f},
                             {.21f, .18f},
                             {.33f, .22f},
                             {.45f, .08f},
                             {.5f, -.16f},
                             {.46f, -.39f},
                             {.36f, -.5f}})},
        {"triangle", {{0, .5f}, {.5f, -.5f}, {-.5f, -.5f}}},
    });
}

Vec2 ReadSize(const Asset& size) {
    return size.IsList() ? size.AsVec2() : Vec2(size.Float());
}

/// Corners rounded by more than half the shorter side would cross over one another.
Outline ReadRectangle(const Asset& part) {
    const Vec2 size = ReadSize(part["rect"]);
    const float round = part.Float("round", 0);
    // "round" is looked up for the complaint only; when it is absent, the 0 passes.
    if (round < 0 || (round > 0 && round > std::min(size.x, size.y) / 2))
        part["round"].Fail("should be from 0 to half the shorter side");
    return Rectangle(size, round);
}

Outline ReadOutline(const Asset& part) {
    if (part.Has("rect")) return ReadRectangle(part);
    const Asset figure = part["figure"];
    // Points written out are taken as they stand, without "size".
    if (figure.IsList()) return ReadPoints(figure, 3);
    Outline points = Figure(figure, ReadCount(part, "sides", 12, 3));
    const Vec2 size = ReadSize(part["size"]);
    for (Vec2& point : points) point *= size;
    return points;
}

/// A closed loop of tube along an outline.
MeshBuilder Trace(const Outline& outline, float radius) {
    constexpr int sides = 4;
    const int count = static_cast<int>(outline.size());
    // Wraps at both ends: i = -1 gives the last point and i = count the first, which closes the
    // loop.
    const auto point = [&](int i) { return Vec3(outline[(i + count) % count], 0); };
    return MeshBuilder::Sheet(sides, count, [&](float u, float v) {
        // Rounded, because v * count may come out just below the whole number.
        const int i = static_cast<int>(std::lround(v * count));
        // The mean direction of the two edges that meet here, so the tube's ring halves the
        // corner.
        const Vec3 along = DirectionOf(DirectionOf(point(i + 1) - point(i)) + DirectionOf(point(i) - point(i - 1)));
        const Vec2 around = OnCircle(u + 0.5f / sides) * radius;
        return point(i) + Vec3(along.y, -along.x, 0) * around.x + Vec3(0, 0, around.y);
    });
}

ModelRecipe ReadOutlined(const Asset& part) {
    return [outline = ReadOutline(part), depth = part.Float("depth", 0), bevel = part.Float("bevel", 0),
            trace = part.Float("trace", 0)] {
        // A trace takes precedence over depth, and with neither the outline becomes a flat face.
        if (trace > 0) return Trace(outline, trace);
        return depth > 0 ? MeshBuilder::Extrude(outline, depth, bevel) : MeshBuilder::Flat(outline);
    };
}

ModelRecipe ReadBox(const Asset& part) {
    return std::bind_front(MeshBuilder::Box, part["box"].AsVec3(), part.Float("round", 0),
                           ReadCount(part, "steps", 1, 1));
}

ModelRecipe ReadBall(const Asset& part) {
    const Asset radii = part["ball"];
    const int sides = ReadCount(part, "sides", 8, 3);
    return std::bind_front(MeshBuilder::Ellipsoid, radii.IsList() ? radii.AsVec3() : Vec3(radii.Float()), sides,
                           ReadCount(part, "rings", sides / 2 + 1, 2));
}

ModelRecipe ReadLathe(const Asset& part) {
    return std::bind_front(MeshBuilder::Lathe, ReadPoints(part["lathe"], 2), ReadCount(part, "sides", 10, 3));
}

ModelRecipe ReadTube(const Asset& part) {
    const std::vector<Asset> points = part["tube"].Items();
    part["tube"].Require(points.size() >= 2, "has too few points");
    const Vec2 radii = ReadSize(part["radius"]);
    std::vector<TubePoint> spine;
    for (const Asset& point : points) {
        // The radius tapers evenly by point, not by length: radii of 0.1 and 0.04 over three
        // points give 0.1, 0.07 and 0.04. `spine.size()` is still this point's index here, and the
        // check for two points keeps the divisor above 0.
        spine.push_back(
            {point.AsVec3(), glm::mix(radii.x, radii.y, static_cast<float>(spine.size()) / (points.size() - 1))});
    }
    return std::bind_front(MeshBuilder::Tube, spine,
                           TubeStyle{ReadCount(part, "sides", 4, 3), ReadCount(part, "steps", 1, 1)});
}

/// A panel cut into cells, so that light can be baked across it. With `pleats` it hangs in folds.
ModelRecipe ReadPanel(const Asset& part) {
    const glm::ivec2 cells = glm::max(glm::ivec2(part["cells"].AsVec2()), 1);
    return [size = ReadSize(part["panel"]), cells, pleats = part.Float("pleats", 0), waist = part.Float("waist", 1)] {
        return MeshBuilder::Sheet(cells.x, cells.y, [&](float u, float v) {
            // Narrowest, at `waist`, a third of the way up. A waist of 0.5 widens to about 0.82 at
            // the bottom and to full width from v = 0.92.
            const float width = glm::mix(waist, 1.f, std::min(1.f, std::pow(std::abs(v - 1.f / 3) * 1.7f, 0.8f)));
            // The edge at u = 0 stays in place, so the panel gathers towards it. A fold spans
            // three cells and comes forward by up to twice `pleats`.
            return Vec3(Vec2(u * width - 0.5f, v - 0.5f) * size, pleats * (1 + std::sin(u * cells.x * pi * 2 / 3)));
        });
    };
}

ModelRecipe ReadGlow(const Asset& part) {
    return [size = ReadSize(part["light"])] { return MeshBuilder::Flat(Rectangle(size, 0)).InSlot(modelSlot::light); };
}

ModelRecipe ReadShadow(const Asset& part) {
    return [size = ReadSize(part["shadow"])] {
        constexpr int sides = 8;
        constexpr Color shade = Color::Hex(0x2A1650, 0.42f);
        // Clear of the floor even where a stored piece has sunk into it by its rounding.
        constexpr float lift = 0.026f;
        // Full shade reaches to a radius of 0.42 and fades out by 0.7. The rim is recognised by
        // its length, so colouring must come before the scaling and lifting.
        return MeshBuilder::Lathe({{0.7f, 0}, {0.42f, 0}, {0, 0}}, sides)
            .Each([shade](Vertex& vertex) {
                vertex.color = glm::length(vertex.position) > 0.6f ? shade.WithAlpha(0) : shade;
            })
            .Turn({0, 180.f / sides, 0})
            .Scale({size.x, 1, size.y})
            .Move({0, lift, 0})
            .InSlot(modelSlot::shadow);
    };
}

}  // namespace

int ReadCount(const Asset& part, std::string_view key, int fallback, int least) {
    const int count = part.Int(key, fallback);
    // `part[key]` is touched only on failure, as the member may be absent.
    if (count < least) part[key].Fail("is too few");
    return count;
}

ModelRecipe ReadShape(const Asset& part) {
    using Reader = ModelRecipe (*)(const Asset&);
    constexpr std::pair<std::string_view, Reader> readers[] = {
        {"box", ReadBox},     {"ball", ReadBall},       {"lathe", ReadLathe},
        {"tube", ReadTube},   {"figure", ReadOutlined}, {"rect", ReadOutlined},
        {"panel", ReadPanel}, {"light", ReadGlow},      {"shadow", ReadShadow}};
    // The first key in the table that the part has decides; later ones are ignored.
    for (const auto& [key, read] : readers) {
        if (part.Has(key)) return read(part);
    }
    part.Fail("names no shape");
}
