/*
 * Builds the sections of the room's shell with the lamps' light baked into their vertex colours.
 * The lamps are read first, and each section's mesh recipe then carries a copy of them and applies
 * it to every vertex as it is built. A section with a "surface" takes a single catalogue material,
 * full baked light and pattern coordinates; others keep the model materials and a softened light.
 * Baking comes after the parts are dressed, because light and pattern depend on the final
 * positions.
 */
#include "content/rooms/art/ShellReader.h"

#include "content/rooms/RoomLayout.h"
#include "content/rooms/art/SurfaceReader.h"
#include "platform/render/Lighting.h"

namespace {

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// The room's lamps, which shine only on the shell and only once, when its meshes are built.
class NightLight {
public:
    NightLight(const Asset& file, const RoomPalette& palette) : ambient(Rgb(palette.Read(file["ambient"]))) {
        for (const Asset& lamp : file["lights"].Items()) {
            lamps.push_back({lamp["at"].AsVec3(), lamp["reach"].Float(), Rgb(palette.Read(lamp["color"]))});
            // The fade in `At` needs a range wider than 0.
            lamp["reach"].Require(lamps.back().reach > 0, "should be above 0");
        }
    }

    Vec3 At(Vec3 position, Vec3 normal) const {
        Vec3 light = ambient;
        for (const Lamp& lamp : lamps) {
            // 1 at the lamp, 0.5 at half its reach and 0 from there on out to the full reach and
            // beyond.
            const float nearness = 1 - glm::smoothstep(0.f, lamp.reach, glm::distance(lamp.at, position));
            // A surface facing away still gets 0.3 of the lamp, one facing it the whole.
            light += lamp.color * nearness * (0.65f + 0.35f * glm::dot(normal, DirectionOf(lamp.at - position)));
        }
        return light * glm::mix(cornerShade, Vec3(1), Openness(position, normal));
    }

private:
    struct Lamp {
        Vec3 at;
        float reach;
        Vec3 color;
    };

    // Blue is dimmed least, so corners turn cooler as they darken.
    static constexpr Vec3 cornerShade{0.66f, 0.62f, 0.78f};

    /// Falls to 0 where the surface runs into another of the room's six sides.
    static float Openness(Vec3 position, Vec3 normal) {
        const Vec3 half(room::halfWidth, room::height / 2, room::halfWidth);
        // Distance to the walls, floor and ceiling along each axis; y is taken from the middle of
        // the room's height.
        const Vec3 clearance = half - glm::abs(position - upAxis * half.y);
        // A surface has no clearance along its own normal, and `abs(normal)` keeps that from
        // counting as a corner. Floor beside a wall has an openness of about 0.18, and of 1 from
        // 0.8 away.
        const Vec3 open = glm::max(glm::smoothstep(-0.3f, 0.8f, clearance), glm::abs(normal));
        return open.x * open.y * open.z;
    }

    Vec3 ambient;
    std::vector<Lamp> lamps;
};

/// Lays a surface's pattern on in world units, upright on the walls and as seen from the stream on the floor.
Vec2 PatternPlace(Vec3 position, Vec3 normal) {
    const Vec3 facing = glm::abs(normal);
    if (facing.y > std::max(facing.x, facing.z)) return {position.x, -position.z};
    // The signs keep the pattern from being mirrored on opposite walls.
    return {facing.z >= facing.x ? position.x * glm::sign(normal.z) : -position.z * glm::sign(normal.x), position.y};
}

/// A surface's material is unlit, so it takes the shading of its own form here too.
void BakeSurface(Vertex& vertex, const NightLight& night, float brightness) {
    const Vec3 form = glm::mix(Vec3(1), lighting::Soft(vertex.normal), 0.35f);
    const Vec3 light = night.At(vertex.position, vertex.normal) * form * brightness;
    vertex.color = vertex.color * Color{light.r, light.g, light.b};
    vertex.uv = PatternPlace(vertex.position, vertex.normal);
}

// Fittings keep at least 0.45 of their own colour: a light of 0.2 becomes 0.56. At a glow of 1 the
// lamps have no effect.
void BakeFitting(Vertex& vertex, const NightLight& night) {
    const Vec3 light =
        glm::mix(glm::min(night.At(vertex.position, vertex.normal), 1.1f), Vec3(1), 0.45f + 0.55f * vertex.glow);
    vertex.color = vertex.color * Color{light.r, light.g, light.b};
}

}  // namespace

std::vector<ShellSection> ReadShell(const Asset& file, const ModelReader& models,
                                    const RoomMaterialDataList& materials) {
    const NightLight night(file, models.Colors());
    std::vector<ShellSection> sections;
    for (const auto& [name, asset] : file["sections"].Members()) {
        ShellSection section{.name = name, .materials = models.Materials(), .colliders = ReadColliders(asset)};
        std::function<void(Vertex&)> bake = [night](Vertex& vertex) { BakeFitting(vertex, night); };
        if (asset.Has("surface")) {
            const RoomMaterialDataRow* first = materials.Find(asset["material"].Int());
            // Must come before `first` is used below.
            asset["material"].Require(first, "is not the id of a material");
            section.surface = ReadSurface(asset["surface"]);
            // Replaces the list of one material per `modelSlot`.
            section.materials = {first->material};
            bake = [night, brightness = asset.Float("brightness", 1)](Vertex& vertex) {
                BakeSurface(vertex, night, brightness);
            };
        }
        section.mesh = MakeMesh([recipe = models.Read(asset["parts"]), bake] { return recipe().Each(bake).Build(); });
        sections.push_back(std::move(section));
    }
    return sections;
}
