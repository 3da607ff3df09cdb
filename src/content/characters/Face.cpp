/*
 * Shapes the head and lays the features of the face over it as flat decals. The formulas for the
 * head's width and depth serve both BuildHead and OnFace, which is what keeps the decals on the
 * surface. A Face holds a state at rest and one changed state per expression; Features turns a
 * state into vertices, and MakeDecals stores the rest as the mesh and the others as its blend
 * shapes. That works only while Features emits the same vertices for every state.
 */
#include "content/characters/Face.h"

#include <algorithm>
#include <cmath>

#include "content/assets/Asset.h"
#include "platform/render/MeshBuilder.h"

namespace {

// The head is widest low down, at the cheeks, and squarer than a ball, which leaves a flat for the eyes.
constexpr float chinY = 0.905f;
constexpr float cheekY = 1.14f;
constexpr float crownY = 1.54f;
// Half the width, reached at cheekY. The depth below is a share of the half-width at the same
// height.
constexpr float headWidth = 0.338f;
constexpr float headDepth = 0.86f;
constexpr float squareness = 2.35f;

// Given for the side of positive x; the other eye comes from mirroring.
constexpr Vec2 eyeCentre{0.152f, 1.112f};
constexpr float eyeBottom = -0.1f;
constexpr Vec2 mouthCentre{0, 0.995f};
constexpr float onSkin = 0.006f;
/// Brows and marks show through the fringe, as they do in a drawing.
constexpr float overHair = 0.088f;

// Falls from 1 at the middle to 0 at a share of 1 or -1, along a curve that gets squarer as the
// power grows. A share of 0.5 at power 2 gives 0.866. The max keeps pow from a negative base when
// the share lies beyond 1.
float Falloff(float share, float power) {
    return std::pow(std::max(1 - std::pow(std::abs(share), power), 0.f), 1 / power);
}

float HalfWidthAt(float y) {
    return headWidth * (y < cheekY ? Falloff((cheekY - y) / (cheekY - chinY), 2.1f)
                                   : Falloff((y - cheekY) / (crownY - cheekY), 2.2f));
}

/// The jaw leans forward of the neck.
float AxisAt(float y) {
    const float drop = std::max(cheekY - y, 0.f) / (cheekY - chinY);
    // The shift is 0 from the cheeks up, 0.0225 halfway down to the chin and 0.09 at the chin.
    return 0.09f * drop * drop;
}

Vec3 OnFace(Vec2 point, float lift) {
    // The width is 0 at the chin and the crown, so a floor is needed before dividing by it.
    const float width = std::max(HalfWidthAt(point.y), 0.01f);
    return {point, AxisAt(point.y) + width * headDepth * Falloff(point.x / width, squareness) + lift};
}

Vec2 Turned(Vec2 point, float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)) * Vec3(point, 0);
}

// Values of t a little outside 0 to 1 continue the curve, which Lash uses to reach past both
// corners.
Vec2 LidAt(const FaceState& state, float t) {
    const auto& [a, b, c, d] = state.lid;
    const float s = 1 - t;
    return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
}

/// A decal laid flat on the face. At size 0 it has shrunk out of sight.
MeshBuilder Sticker(Decal decal, Vec2 centre, Vec2 size, float lift, float degrees = 0) {
    return MeshBuilder::Sheet(2, 2, [](float u, float v) { return Vec3(u, v, 0); }).Each([=](Vertex& vertex) {
        // Until it is overwritten below, uv holds the vertex's place in the grid, so the point
        // must be worked out first.
        const Vec2 point = (vertex.uv * 2.f - 1.f) * DecalExtent(decal);
        vertex.position = OnFace(centre + Turned(point * size, degrees), lift);
        vertex.uv = DecalUv(decal, point);
    });
}

/// The white or the iris, hung from the lid. The lid at rest crops the picture; any other lid squeezes it.
MeshBuilder Eyeball(Decal decal, const FaceState& rest, const FaceState& state, float side) {
    const bool isIris = decal == Decal::Iris;
    const auto place = [](const FaceState& at, Vec2 grid) {
        // The top row of the grid lies on the lid and the bottom row at eyeBottom when the eye is
        // fully open. With the lid at 0.08 and open at 0.5, the bottom row stands at -0.01; at 0
        // it joins the lid.
        const Vec2 top = LidAt(at, grid.x);
        return Vec2(top.x, glm::mix(top.y, eyeBottom, at.open * (1 - grid.y)));
    };
    return MeshBuilder::Sheet(6, 2, [](float u, float v) { return Vec3(u, v, 0); }).Each([&](Vertex& vertex) {
        Vec2 point = place(state, vertex.uv);
        // The half face is mirrored later, so multiplying by side makes both irises move in the
        // same direction across the face.
        if (isIris) point = point * state.irisSize + Vec2(state.glance * side, 0);
        vertex.position = OnFace(eyeCentre + point, onSkin);
        // Both irises catch the light on the same side.
        vertex.uv = DecalUv(decal, place(rest, vertex.uv) * Vec2(isIris ? side : 1, 1));
    });
}

MeshBuilder Lash(const FaceState& state) {
    return MeshBuilder::Sheet(10, 1, [](float u, float v) { return Vec3(u, v, 0); }).Each([&](Vertex& vertex) {
        const Vec2 point{(vertex.uv.x * 2 - 1) * DecalExtent(Decal::Lash).x, glm::mix(-0.018f, 0.046f, vertex.uv.y)};
        const float t = glm::mix(-0.06f, 1.08f, vertex.uv.x);
        // The direction comes from a tiny step along the lid, and the lash is raised at right
        // angles to it. The lid's points must not coincide, as a step of no length has no
        // direction.
        const Vec2 along = glm::normalize(LidAt(state, t + 0.01f) - LidAt(state, t));
        vertex.position = OnFace(eyeCentre + LidAt(state, t) + Vec2(-along.y, along.x) * point.y, onSkin);
        vertex.uv = DecalUv(Decal::Lash, point);
    });
}

/// Every state gives the same vertices in the same order, so that one can be the blend shape of another.
MeshBuilder Features(const FaceState& rest, const FaceState& state) {
    // Gives 1 for a decal that is shown and 0 for one that is not. Hidden decals still add their
    // vertices, shrunk to a point, which keeps the states compatible.
    const auto size = [&state](Decal decal) { return Vec2(std::ranges::count(state.shown, decal) > 0); };
    MeshBuilder face;
    // Both halves are built on the side of positive x and then scaled by side.
    for (const float side : {1.f, -1.f}) {
        MeshBuilder half = Sticker(Decal::Blush, {0.205f, 1.018f}, Vec2(0.85f * state.blushSize), onSkin + 0.004f, 8);
        half.Add(Eyeball(Decal::EyeWhite, rest, state, side))
            .Add(Eyeball(Decal::Iris, rest, state, side))
            .Add(Lash(state))
            .Add(Sticker(Decal::Brow, {0.15f, 1.278f + state.browRaise}, Vec2(1), overHair, state.browTilt))
            .Add(Sticker(Decal::Tear, {0.2f, 1.045f}, size(Decal::Tear) * 0.8f, 0.02f, 14));
        face.Add(half.Scale({side, 1, 1}));
    }
    // The mouth at rest is taken from rest rather than from state, so that a shape which changes
    // the mouth shrinks it instead of dropping its vertices. This needs rest.shown to have an
    // entry.
    for (const Decal mouth :
         {rest.shown.front(), Decal::Laugh, Decal::Wail, Decal::Shout, Decal::Wobble, Decal::Gasp}) {
        face.Add(Sticker(mouth, mouthCentre, size(mouth), onSkin));
    }
    // When silent this mouth has no height and is out of sight. Raising the talking shape opens it
    // to a height of 0.85 from a width that is already 0.6.
    return face.Add(Sticker(Decal::Laugh, mouthCentre, state.talking ? Vec2(0.9f, 0.85f) : Vec2(0.6f, 0), onSkin))
        .Add(Sticker(Decal::Sweat, {0.25f, 1.28f}, size(Decal::Sweat), overHair + 0.05f, 10))
        .Add(Sticker(Decal::Vein, {-0.21f, 1.35f}, size(Decal::Vein) * 1.2f, overHair + 0.06f, 15));
}

Decal ReadDecal(const Asset& name) {
    using enum Decal;
    return name.OneOf<Decal>({{"tear", Tear},
                              {"sweat", Sweat},
                              {"vein", Vein},
                              {"smile", SmallSmile},
                              {"cat", CatMouth},
                              {"flat", FlatMouth},
                              {"laugh", Laugh},
                              {"wail", Wail},
                              {"shout", Shout},
                              {"wobble", Wobble},
                              {"gasp", Gasp},
                              {"grin", Grin}});
}

}  // namespace

// Values replace those of this state and are not added to them; members that are absent keep
// theirs.
FaceState FaceState::With(const Asset& changes) const {
    FaceState state = *this;
    if (changes.Has("lid")) {
        const std::vector<Asset> points = changes["lid"].Items();
        changes.Require(points.size() == lid.size(), "a lid has four points");
        std::ranges::transform(points, state.lid.begin(), [](const Asset& point) { return point.AsVec2(); });
    }
    state.open = changes.Float("open", open);
    state.irisSize = changes.Float("irisSize", irisSize);
    state.glance = changes.Float("glance", glance);
    state.browRaise = changes.Float("browRaise", browRaise);
    state.browTilt = changes.Float("browTilt", browTilt);
    state.blushSize = changes.Float("blushSize", blushSize);
    state.talking = changes.Bool("talking", talking);
    // The listed decals replace the old ones, so an empty list leaves the face without a mouth.
    if (changes.Has("shown")) state.shown.clear();
    for (const Asset& name : changes.Items("shown")) state.shown.push_back(ReadDecal(name));
    return state;
}

Face::Face(const Asset& faces, const Asset& look) : longLashes(look.Bool("lashes", true)) {
    // The lid starts as four zero points, so the eye style has to supply one.
    rest = rest.With(faces["eyes"][look.Text("eyes", "round")]);
    // Set before the shapes are derived, so that a shape which lists no decals inherits this
    // look's mouth.
    rest.shown = {look.Has("mouth") ? ReadDecal(look["mouth"]) : Decal::SmallSmile};
    for (const auto& [name, changes] : faces["shapes"].Members()) shapes.emplace_back(name, rest.With(changes));
    if (look.Has("pupil")) {
        pupil = look["pupil"].OneOf<Pupil>({{"round", Pupil::Round}, {"slit", Pupil::Slit}, {"star", Pupil::Star}});
    }
}

MeshPtr Face::MakeDecals(int headBone) const {
    std::vector<std::string> names;
    for (const auto& [name, state] : shapes) names.push_back(name);
    // The recipe copies the whole face, as the original may be gone when the mesh is made. The
    // names go along separately and in the same order as the morphs, so they can be known without
    // running it.
    const auto recipe = [face = *this, headBone] {
        MeshBuilder mesh = Features(face.rest, face.rest);
        for (const auto& [name, state] : face.shapes) mesh.Morph(name, Features(face.rest, state));
        return mesh.Bind(headBone).Build();
    };
    return MakeMesh(recipe, std::move(names));
}

MeshBuilder BuildHead(Color skin) {
    // The hair covers all that lies higher, and the back.
    static constexpr std::array heights{chinY, 0.914f, 0.94f, 0.98f, 1.03f, 1.09f, 1.17f, 1.27f, 1.42f};
    constexpr int rows = heights.size() - 1;
    const auto surface = [](float u, float v) {
        // With nine heights there are eight rows, and v = 3/8 picks entry 3. Rounding absorbs
        // small errors in v.
        const float y = heights[std::lround(v * rows)];
        const float t = 2 * u - 1;
        // Columns crowd toward the front, where the shape matters. Halfway to the edge, at t =
        // 0.5, the angle is about 56 degrees instead of 90, yet t = 1 still reaches the middle of
        // the back.
        const float angle = pi * t * (0.6f + 0.4f * t * t * t * t);
        const Vec2 round{std::sin(angle), std::cos(angle)};
        // Dividing by this norm moves the direction from a circle onto the same squarish outline
        // that OnFace follows.
        const Vec2 out =
            round * HalfWidthAt(y) /
            std::pow(std::pow(std::abs(round.x), squareness) + std::pow(std::abs(round.y), squareness), 1 / squareness);
        return Vec3(out.x, y, AxisAt(y) + out.y * headDepth);
    };
    // A face is drawn flat, with only the fringe's shadow on it.
    return MeshBuilder::Sheet(18, rows, surface).Paint(1.17f, skin, 1.27f, skin * Color::Hex(0xF7CFCB)).Glow(0.85f);
}
