/*
 * Parses part descriptions into lists of shapes and keeps the named ones for reuse. Read stores
 * each part only after ReadPart has finished it, so a part can refer to earlier parts but not to
 * itself. ReadShape lets ReadSurface choose the kind and its defaults, then lays the remaining
 * fields over them. The rig is held by reference and must outlive the kit.
 */
#include "content/characters/PartKit.h"

#include <utility>

#include "content/assets/Asset.h"

namespace {

std::optional<Ink> OptionalInk(const Asset& asset, std::string_view key) {
    return asset.Has(key) ? std::optional(Ink(asset[key])) : std::nullopt;
}

// Absence stays distinct from zero: a missing outline leaves the mesh's own outline weights alone,
// while 0 multiplies them away.
std::optional<float> OptionalFloat(const Asset& asset, std::string_view key) {
    return asset.Has(key) ? std::optional(asset[key].Float()) : std::nullopt;
}

/// Numbers that a point leaves out are taken from `point`.
Vec4 ReadPoint(const Asset& asset, Vec4 point) {
    const std::vector<Asset> numbers = asset.Items();
    asset.Require(numbers.size() >= 2 && numbers.size() <= 4, "a point has two to four numbers");
    // With defaults of (0, 0, 0, 90), the point [1.2, 0.3] becomes (1.2, 0.3, 0, 90).
    for (std::size_t i = 0; i < numbers.size(); ++i) point[static_cast<int>(i)] = numbers[i].Float();
    return point;
}

std::vector<Shape::Point> ReadPoints(const Asset& list, Vec4 defaults = Vec4(0)) {
    std::vector<Shape::Point> points;
    std::optional<Ink> paint;
    for (const Asset& item : list.Items()) {
        if (item.IsText()) {
            paint = Ink(item);
        } else {
            // The exchange empties `paint`, so a colour marks only the point right after it. A
            // lathe carries that colour on to later rings itself.
            points.push_back({ReadPoint(item, defaults), std::exchange(paint, std::nullopt)});
        }
    }
    list.Require(points.size() >= 2, "needs two points or more");
    return points;
}

}  // namespace

void PartKit::Read(const Asset& file) {
    for (const auto& [name, shapes] : file.Members()) {
        // The emplace keeps the first part under a name and reports false for a duplicate, which
        // fails the requirement.
        shapes.Require(parts.emplace(name, std::make_shared<Part>(ReadPart(shapes))).second, "the name is taken");
    }
}

Part PartKit::ReadPart(const Asset& shapes) const {
    Part part;
    for (const Asset& item : shapes.Items()) {
        part.push_back(item.IsText() ? Shape{.kind = Shape::Kind::Use, .used = Named(item)} : ReadShape(item));
    }
    return part;
}

Shape PartKit::ReadShape(const Asset& asset) const {
    Shape shape;
    // Must come first: it assigns a whole new Shape, which would wipe any field read earlier. The
    // reads below then fall back on the kind's own defaults, such as 12 sides for a lathe.
    ReadSurface(asset, shape);
    shape.sides = asset.Int("sides", shape.sides);
    shape.steps = asset.Int("steps", shape.steps);
    asset.Require(shape.sides >= 1 && shape.steps >= 1, "sides and steps must be positive");
    shape.depth = asset.Float("depth", shape.depth);
    shape.facing = asset.AsVec3("facing", shape.facing);
    shape.pleat = asset.Float("pleat", 0);
    shape.scallop = asset.Float("scallop", 0);

    // A lock keeps the hair colour set by ReadSurface; other kinds fall back on the Key slot. On a
    // used part, this paint becomes the Key colour of everything inside it.
    shape.paint = OptionalInk(asset, "paint").value_or(shape.paint);
    if (asset.Has("fade")) shape.fade = Ink(asset["fade"]);
    shape.fadeFrom = asset.Float("fadeFrom", shape.fadeFrom);
    // The fade is scaled by 1 / (1 - fadeFrom), so a value of 1 would divide by zero.
    asset.Require(shape.fadeFrom < 1, "a fade must set in before the end");
    shape.lining = OptionalInk(asset, "lining");
    shape.glow = OptionalFloat(asset, "glow");
    shape.outline = OptionalFloat(asset, "outline");

    // A bare number turns about the up axis alone, so [0, 120, 240] spreads three copies evenly
    // around it; a list gives a full turn.
    for (const Asset& turn : asset.Items("fan"))
        shape.fan.push_back(turn.IsList() ? turn.AsVec3() : upAxis * turn.Float());
    if (asset.Has("scale"))
        shape.scale = asset["scale"].IsList() ? asset["scale"].AsVec3() : Vec3(asset["scale"].Float());
    shape.turn = asset.AsVec3("turn", Vec3(0));
    shape.at = asset.AsVec3("at", Vec3(0));
    shape.mirror = asset.Bool("mirror", false);
    if (asset.Has("on")) shape.skin = rig.SkinNamed(asset["on"]);
    return shape;
}

void PartKit::ReadSurface(const Asset& asset, Shape& shape) const {
    using enum Shape::Kind;
    // The first key found in this order decides the kind, and an entry with none of them is read
    // as a "use". For a lathe, "arc" fills in the fourth number of points that omit it; it reaches
    // that many degrees to either side, so 180 closes the circle.
    if (asset.Has("lathe")) {
        shape = {.kind = Lathe, .points = ReadPoints(asset["lathe"], {0, 0, 0, asset.Float("arc", 180)}), .sides = 12};
    } else if (asset.Has("tube")) {
        shape = {.kind = Tube, .points = ReadPoints(asset["tube"]), .sides = 6};
    } else if (asset.Has("lock")) {
        shape = {.kind = Lock, .points = ReadPoints(asset["lock"]), .sides = 4, .depth = 0.36f};
        shape.paint = Palette::Hair;
        // A lock with its own paint does not fade to the tip colour unless "fade" asks for it.
        if (!asset.Has("paint")) shape.fade = Palette::Tip;
    } else if (asset.Has("plate")) {
        shape = {.kind = Plate, .points = ReadPoints(asset["plate"]), .depth = 0.03f};
    } else if (asset.Has("ball")) {
        shape = {.kind = Ball, .points = {{Vec4(asset["ball"].AsVec3(), 0)}}};
    } else {
        shape = {.kind = Use, .used = Named(asset["use"])};
    }
}

PartPtr PartKit::Named(const Asset& name) const {
    const auto part = parts.find(name.Text());
    name.Require(part != parts.end(), "no part \"" + name.Text() + "\" comes before this");
    // Shares the stored part instead of copying it, so all its users point to the same shapes.
    return part->second;
}
