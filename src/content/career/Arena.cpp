/*
 * Builds the set for the battle: a hall with a round stage, turning rays, searchlights, an
 * audience that jumps in two halves, and glitter. The upper functions only shape and colour
 * meshes; AddModel puts such a mesh on a child object, and Animate moves it by the frame loop's
 * clock. Most colours follow from x through SideColor, so the meshes count on x 0 being the middle
 * between the fighters. AddArena places everything there and lets the battle mode switch the
 * camera's layers and the glitter.
 */
#include <cmath>

#include "content/career/Battle.h"
#include "content/rooms/RoomLayout.h"
#include "content/stream/StreamScene.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "stream/GameModeChangeView.h"

// The arena's origin is on the stage, halfway between the two fighters.

namespace {

constexpr float stageRadius = 1.65f;
constexpr float backZ = -3.4f;
constexpr Color darkness = Color::Hex(0x1A1040);
constexpr Color deepViolet = Color::Hex(0x4A10C8);

/// The player's colour on the left, the rival's on the right.
Color SideColor(float x) {
    // Plain cyan up to x -0.5, plain pink from 0.5, and an even mix at 0.
    return theme::cyan.Mix(theme::pink, glm::smoothstep(-0.5f, 0.5f, x));
}

MeshBuilder InSideColors(MeshBuilder mesh) {
    return mesh.Each([](Vertex& vertex) { vertex.color = SideColor(vertex.position.x); });
}

// A flat ring at height `y`, or a full disc when `inner` is 0.
MeshBuilder Band(float outer, float inner, float y) {
    return MeshBuilder::Lathe({{outer, y}, {inner, y}}, 36);
}

MeshData Hall() {
    MeshBuilder wall = MeshBuilder::Sheet(16, 10, [](float u, float v) {
        // Cubing keeps the sign and crowds the vertices around the middle, where the colours
        // change: halfway to the edge, 0.5 becomes 0.125 and lands at 1.5 instead of 6.
        return Vec3(std::pow(2 * u - 1, 3.f) * 12, std::pow(2 * v - 1, 3.f) * 12 + 1.4f, backZ);
    });
    wall.Each([](Vertex& vertex) {
        // Brightest at height 1.4 and dark from 4.5 above or below it.
        const float light = 1 - glm::smoothstep(0.f, 4.5f, std::abs(vertex.position.y - 1.4f));
        // The factor 0.3 stretches the change of sides, which ends at about 1.67 from the middle
        // instead of 0.5.
        vertex.color = darkness.Mix(SideColor(vertex.position.x * 0.3f).Mix(deepViolet, 0.5f), 0.85f * light);
    });
    wall.Add(MeshBuilder::Lathe({{12, -0.9f}, {0, -0.9f}}, 8).Paint(darkness));
    wall.Add(MeshBuilder::Lathe({{stageRadius, -0.9f}, {stageRadius, 0}}, 36).Paint(-0.6f, darkness, 0, theme::card));
    wall.Add(Band(stageRadius, 0, 0).Each([](Vertex& vertex) {
        vertex.color = vertex.uv.y == 0 ? Color::Hex(0x4A3A96) : Color::Hex(0x8E76E0);
    }));
    // The rim ends 0.005 above the stage, whose top is at 0. Two faces at the same depth would
    // flicker.
    wall.Add(InSideColors(MeshBuilder::Lathe(
        {{stageRadius + 0.01f, -0.05f}, {stageRadius + 0.01f, 0.005f}, {stageRadius - 0.07f, 0.005f}}, 36)));
    // The spots' x is used as an arena coordinate, so the two spots have to lie evenly about x 0.
    for (const float x : {room::battleAvatarSpot.position.x, room::rivalSpot.position.x})
        wall.Add(Band(0.54f, 0.48f, 0.005f).Move({x, 0, 0}).Paint(SideColor(x)));
    return wall.Build();
}

/// A shaft of light that points up from the origin and fades on its way.
MeshBuilder Shaft(float length, float width, Color color) {
    // The width grows with `v` from nothing at the origin, so the shaft is a triangle that turns
    // about its tip.
    return MeshBuilder::Sheet(1, 1, [=](float u, float v) { return Vec3((u - 0.5f) * width * v, length * v, 0); })
        .Each([color](Vertex& vertex) { vertex.color = color.WithAlpha(color.a * (1 - vertex.uv.y)); });
}

MeshData Rays() {
    constexpr int count = 12;
    MeshBuilder rays;
    for (int i = 0; i < count; ++i)
        rays.Add(Shaft(5.5f, 1.3f, theme::violet.WithAlpha(0.42f)).Turn({0, 0, 360.f * i / count}));
    return rays.Build();
}

MeshBuilder Fan(Vec3 at, float lean) {
    // Multiplied by 4, so that only fans within 0.125 of the middle get a mixed colour.
    const Color light = SideColor(at.x * 4);
    MeshBuilder fan = MeshBuilder::Ellipsoid(Vec3(0.13f), 10, 5)
                          .Paint(-0.05f, darkness, 0.16f, light.Mix(deepViolet, 0.5f).Mix(darkness, 0.45f));
    fan.Add(MeshBuilder::Ellipsoid({0.23f, 0.5f, 0.12f}, 8, 6).Move({0, -0.55f, 0}).Paint(darkness));
    MeshBuilder stick = MeshBuilder::Box({0.026f, 0.22f, 0.026f}).Paint(-0.11f, light, 0.2f, theme::text);
    // The stick is turned before it is moved, so it leans about its own centre. The last move
    // takes the whole fan to its place.
    return fan.Add(stick.Turn({0, 0, lean}).Move({0.16f, 0.13f, -0.03f})).Move(at);
}

/// Every other member of the audience, so that the two halves can jump in turn.
MeshData Audience(int half) {
    struct Row {
        float y, z, spacing;
        int count;
    };
    MeshBuilder audience;
    for (const Row row : {Row{0.12f, -2.4f, 0.42f, 18}, Row{0.02f, 2.6f, 0.36f, 8}, Row{-0.02f, 3.05f, 0.36f, 7}}) {
        // Half 0 takes the places 0, 2, 4 and half 1 takes 1, 3, 5, so together they fill each row
        // once.
        for (int i = half; i < row.count; i += 2) {
            // Looks random but depends only on the place and the row, so a rebuilt mesh is the
            // same. It lies between -1 and 1, which shifts a fan by up to 0.03 and leans its stick
            // by up to 22 degrees.
            const float wobble = std::sin(i * 2.4f + row.z);
            // Centres the row: with 8 fans spaced 0.36, the first stands at -3.5 * 0.36 = -1.26
            // and the last at 1.26.
            audience.Add(Fan({(i - (row.count - 1) / 2.f) * row.spacing, row.y + 0.03f * wobble, row.z}, 22 * wobble));
        }
    }
    return audience.Build();
}

MeshRenderer& AddModel(SceneObject& arena, std::string name, Vec3 at, Mesh::Recipe build,
                       Blending blending = Blending::Opaque) {
    SceneObject& object = arena.AddChild(std::move(name));
    object.localPosition = at;
    // Light lies behind the faces and shadows of the characters.
    const Material material{
        .shading = Shading::Unlit, .blending = blending, .order = blending == Blending::Opaque ? 0 : -1};
    return object.Add<MeshRenderer>(MakeMesh(std::move(build)), std::vector{MakeMaterial(material)});
}

/// Poses the model each frame from the time.
void Animate(MeshRenderer& model, std::function<void(SceneObject&, double)> pose) {
    // The pose is worked out from the time and not added up frame by frame, so an uneven frame
    // rate causes no drift.
    model.EveryFrame([&object = model.Object(), &loop = Service<FrameLoop>(), pose] { pose(object, loop.Now()); });
}

void AddLights(SceneObject& arena) {
    // At 14 degrees a second a full turn takes about 26 seconds. The remainder is taken while the
    // angle is still a double, so a long run doesn't make the motion coarse.
    Animate(
        AddModel(arena, "rays", {0, 1.2f, backZ + 0.1f}, Rays, Blending::Additive),
        [](SceneObject& rays, double now) { rays.localRotation = FromEuler(Vec3(0, 0, std::fmod(now * 14, 360))); });
    for (const float x : {-2.f, -0.9f, 0.9f, 2.f}) {
        const auto beam = [x] { return Shaft(6.5f, 1.1f, SideColor(x).WithAlpha(0.6f)).Build(); };
        Animate(AddModel(arena, "searchlight", {x, -0.4f, backZ + 0.4f}, beam, Blending::Additive),
                [x](SceneObject& light, double now) {
                    // Each beam leans outwards by its place and swings 20 degrees to either side:
                    // the one at -2 goes between -34 and 6. The phase from x keeps the beams out
                    // of step.
                    light.localRotation = FromEuler(Vec3(0, 0, x * 7 + 20 * std::sin(now * 1.7 + x * 2)));
                });
    }
}

void AddAudience(SceneObject& arena) {
    for (const int half : {0, 1}) {
        Animate(AddModel(arena, "audience", Vec3(0), [half] { return Audience(half); }),
                [half](SceneObject& fans, double now) {
                    // The absolute value makes each half bounce up from its place and not sink
                    // below it. A quarter of a turn between the halves has one at its top, 0.06,
                    // while the other is down. The height is overwritten, which suits a model
                    // placed at 0.
                    fans.localPosition.y = 0.06f * static_cast<float>(std::abs(std::sin(now * 7 + half * pi / 2)));
                });
    }
}

ParticleSystem& AddGlitter(SceneObject& arena) {
    return arena.AddChild("glitter").Add<ParticleSystem>(
        std::vector<Emitter>{{.colors = {theme::cyan, theme::pink, theme::money},
                              .additive = true,
                              .count = 22,
                              .duration = 2,
                              .loops = true,
                              .life = {1.2f, 2},
                              .offset = {0, 1.6f, -1.4f},
                              .area = {4.4f, 3.4f, 0.6f},
                              .spread = 10,
                              .speed = {0.3f, 0.8f},
                              .size = {0.12f, 0.3f}}});
}

}  // namespace

void AddArena(StreamScene& scene) {
    SceneObject& arena = scene.root.AddChild("arena");
    arena.localPosition = (room::battleAvatarSpot.position + room::rivalSpot.position) / 2.f;
    AddModel(arena, "hall", Vec3(0), Hall);
    AddLights(arena);
    AddAudience(arena);
    ParticleSystem& glitter = AddGlitter(arena);

    Camera& camera = *scene.camera;
    arena.Add<GameModeChangeView>(GAME_MODE::BATTLE)
        .Watch(GameManager::CurrentMode, [&camera, &glitter](GAME_MODE mode) {
            const bool isBattle = mode == GAME_MODE::BATTLE;
            // Inverting the mask leaves every layer but the backdrop's in view during a battle.
            // Any other mode shows all layers, whatever the mask was before.
            camera.cullingMask = isBattle ? LayerMask{~camera.backdropMask.bits} : LayerMask::All();
            isBattle ? glitter.Play() : glitter.Stop();
        });
}
