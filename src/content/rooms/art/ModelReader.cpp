/*
 * Reads lists of parts into recipes that build their geometry when called. Each part is a body,
 * which is a nested list, a prop or a bare shape, together with a dressing that tints, scales,
 * turns and repeats it. Reading goes down through nested lists and resolves names on the way, so
 * mistakes there show before any mesh is built. Props are themselves finished recipes, stored by
 * the constructor as it goes.
 */
#include "content/rooms/art/ModelReader.h"

#include <optional>

namespace {

/// What is done to a part's shape, in the order of the fields.
struct Dressing {
    /// A gradient from the part's colour at its bottom to this at its top.
    std::optional<Color> top;
    // Left unset, the shape keeps the glow it came with.
    std::optional<float> glow;
    Vec3 scale{1};
    Vec3 turn{0};
    /// A copy stands at each; the colours take turns.
    std::vector<Vec3> places;
    std::vector<Color> colors;
    // Copies of the whole row, turned evenly about the y axis.
    int around = 1;
    bool mirror = false;
};

// Every start in "copies" gets the full run of "repeat". Starts at x = 0 and 2 with a repeat of 3
// and a step of 0.5 give x = 0, 0.5, 1, 2, 2.5 and 3, all moved by "at". This order also decides
// which colour each copy takes.
std::vector<Vec3> ReadPlaces(const Asset& part) {
    std::vector<Vec3> starts;
    for (const Asset& place : part.Items("copies")) starts.push_back(place.AsVec3());
    if (starts.empty()) starts.emplace_back(0);

    const Vec3 at = part.AsVec3("at", Vec3(0));
    const int count = ReadCount(part, "repeat", 1, 1);
    // "step" is asked for only when there is something to repeat.
    const Vec3 step = count > 1 ? part["step"].AsVec3() : Vec3(0);
    std::vector<Vec3> places;
    for (const Vec3 start : starts) {
        for (int i = 0; i < count; ++i) places.push_back(at + start + step * static_cast<float>(i));
    }
    return places;
}

Dressing ReadDressing(const Asset& part, const RoomPalette& palette) {
    Dressing dressing{.turn = part.AsVec3("turn", Vec3(0)),
                      .places = ReadPlaces(part),
                      .colors = palette.ReadColors(part),
                      .around = ReadCount(part, "around", 1, 1),
                      .mirror = part.Bool("mirror", false)};
    if (part.Has("top")) dressing.top = palette.Read(part["top"]);
    if (part.Has("glow")) dressing.glow = part["glow"].Float();
    if (part.Has("scale"))
        dressing.scale = part["scale"].IsList() ? part["scale"].AsVec3() : Vec3(part["scale"].Float());
    return dressing;
}

/// Colours multiply, so that a white prop takes the colour of whoever uses it.
MeshBuilder& Tint(MeshBuilder& shape, Color bottom, Color top) {
    // Measured before scaling and turning, so the gradient follows the shape's own upright. A flat
    // shape has no height; the tiny divisor then avoids 0 / 0 and leaves it the bottom colour.
    const Bounds bounds = shape.Data().Measure();
    return shape.Each([&](Vertex& vertex) {
        vertex.color =
            vertex.color * bottom.Mix(top, (vertex.position.y - bounds.min.y) / std::max(bounds.Size().y, 1e-6f));
    });
}

MeshBuilder Dress(MeshBuilder shape, const Dressing& dressing) {
    if (dressing.glow) shape.Glow(*dressing.glow);
    MeshBuilder row;
    for (std::size_t i = 0; i < dressing.places.size(); ++i) {
        // `ReadColors` never returns an empty list, so the remainder is defined.
        const Color color = dressing.colors[i % dressing.colors.size()];
        // Tinting multiplies in place, so each place needs a fresh copy or the colours would pile
        // up.
        MeshBuilder copy = shape;
        row.Add(Tint(copy, color, dressing.top.value_or(color))
                    .Scale(dressing.scale)
                    .Turn(dressing.turn)
                    .Move(dressing.places[i]));
    }
    MeshBuilder whole;
    // Turning comes after placing, so a row set off from the axis goes round it in a ring: 4
    // copies stand at 0, 90, 180 and 270 degrees.
    for (int i = 0; i < dressing.around; ++i) whole.Add(MeshBuilder(row).Turn({0, 360.f * i / dressing.around, 0}));
    return dressing.mirror ? whole.Mirror() : whole;
}

// Alpha is 0.24 halfway to the edge and reaches 0 at a distance of 0.488, just inside the tile's
// edge at 0.5, so no border shows.
TexturePtr SoftSpot() {
    const auto paint = [](Bitmap& bitmap) {
        bitmap.Fill([](Vec2 uv) {
            return Color::White().WithAlpha(std::pow(std::max(0.f, 1 - glm::length(uv - 0.5f) * 2.05f), 2.f));
        });
    };
    return std::make_shared<Texture>(Texture{.width = 64, .height = 64, .paint = paint});
}

}  // namespace

ModelReader::ModelReader(RoomPalette palette, const Asset& propList) : palette(std::move(palette)) {
    // Looks up names in `props` while filling it, so a prop can use only those already stored. The
    // colours come from the member `palette`; the parameter of that name has been moved from.
    for (const auto& [name, parts] : propList.Members()) props[name] = Read(parts);
    // The order must match `modelSlot`: solid, shadow, light.
    materials = {
        MakeMaterial(), MakeMaterial({.shading = Shading::Unlit, .blending = Blending::Translucent, .order = -2}),
        MakeMaterial(
            {.shading = Shading::Unlit, .blending = Blending::Additive, .mainTexture = SoftSpot(), .order = -1})};
}

ModelRecipe ModelReader::Read(const Asset& parts) const {
    // Shared, so that copying a recipe, as each use of a prop does, does not copy its parts.
    auto recipes = std::make_shared<std::vector<ModelRecipe>>();
    for (const Asset& part : parts.Items()) recipes->push_back(ReadPart(part));
    parts.Require(!recipes->empty(), "has no parts");
    return [recipes] {
        MeshBuilder model;
        for (const ModelRecipe& recipe : *recipes) model.Add(recipe());
        return model;
    };
}

ModelRecipe ModelReader::ReadPart(const Asset& part) const {
    return [body = ReadBody(part), dressing = ReadDressing(part, palette)] { return Dress(body(), dressing); };
}

ModelRecipe ModelReader::ReadBody(const Asset& part) const {
    // A nested list is dressed as one body: a "top" gradient runs over the whole group and
    // multiplies the colours within.
    if (part.Has("parts")) return Read(part["parts"]);
    if (!part.Has("use")) return ReadShape(part);
    const auto prop = props.find(part["use"].Text());
    part["use"].Require(prop != props.end(), "is not a known prop");
    return prop->second;
}

std::vector<Bounds> ReadColliders(const Asset& owner) {
    std::vector<Bounds> boxes;
    for (const Asset& box : owner.Items("colliders"))
        boxes.push_back(Bounds::Around(box["at"].AsVec3(), box["box"].AsVec3()));
    return boxes;
}
