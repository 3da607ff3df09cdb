/*
 * Makes one look into a body mesh, a face mesh and their materials, and puts them to use in two
 * ways. Build gives a scene object bones, skinned renderers, a voice, eyes and a StreamerUnit that
 * refers to them. Posed needs no scene object: it returns the parts with bone matrices and blend
 * weights for a picture. Both rely on the bone order of the same rig, since the meshes are bound
 * to bones by index.
 */
#include "content/characters/CharacterModel.h"

#include "content/assets/Asset.h"
#include "content/characters/Face.h"
#include "content/characters/PartKit.h"
#include "platform/animation/Eyes.h"
#include "platform/animation/LipSync.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderer.h"
#include "stream/avatar/StreamerUnit.h"

namespace {

/// What all the characters of a run share.
struct Stage {
    MeshPtr shadow = MakeMesh([] {
        // The disc is clear where uv.y is 0 and 42% opaque elsewhere, so it fades out across a
        // ring. It is raised by 0.012 to keep it from flickering against a floor at height 0.
        return MeshBuilder::Lathe({{0.42f, 0}, {0.22f, 0}, {0, 0}}, 14)
            .Each([](Vertex& vertex) { vertex.color = Color::Hex(0x1E1038, vertex.uv.y == 0 ? 0 : 0.42f); })
            .Scale({1, 1, 0.8f})
            .Move({0, 0.012f, 0})
            .Build();
    });
    MaterialPtr shadowMaterial = MakeMaterial({.shading = Shading::Unlit, .blending = Blending::Translucent});
    std::uint64_t modelsBuilt = 0;
};

SkinnedMeshRenderer& AddSkin(SceneObject& object, const MeshPtr& mesh, const MaterialPtr& material,
                             const std::vector<SceneObject*>& bones) {
    auto& renderer = object.Add<SkinnedMeshRenderer>(mesh, std::vector{material});
    renderer.Bind(bones);
    return renderer;
}

// Needs unit.faceMesh to be set already. The shape names looked up here and in the table below
// must match those under "shapes" in the faces file.
void BringFaceToLife(StreamerUnit& unit) {
    SkinnedMeshRenderer& face = *unit.faceMesh;
    SceneObject& root = unit.Object();

    unit.lipSync = root.AddChild("lipSync").Add<LipSync>();
    unit.lipSync->audioSource = unit.lipSync->Object().Add<AudioSource>();
    unit.lipSync->face = face;
    unit.lipSync->mouthShape = face.BlendShapeIndex("talk");

    // The counter goes up before it is passed on, so the first model gets 1 and later ones get
    // different numbers.
    unit.eyes = root.AddChild("eyes").Add<Eyes>(++Service<Stage>().modelsBuilt);
    unit.eyes->face = face;
    unit.eyes->blinkShape = face.BlendShapeIndex("blink");
    unit.eyes->glanceShape = face.BlendShapeIndex("glance");

    using enum SHAPE_TYPE;
    unit.shapeList = root.AddChild("shapeList").Add<BlendShapeConvert>();
    unit.shapeList->skin = face;
    unit.shapeList->convertData = {
        {SMILE, "smile"}, {ANGER, "anger"}, {CRY, "cry"}, {SURPRISE, "surprise"}, {TROUBLE, "trouble"}};
}

}  // namespace

CharacterModel::CharacterModel(std::shared_ptr<const Rig> sharedRig, const PartKit& kit, const Asset& faces,
                               const Asset& look)
    : rig(std::move(sharedRig)) {
    const Palette palette(look["palette"]);
    const Face features(faces, look);
    const int head = rig->Sides("head", look)[0];
    // The parts are read now, while the kit exists, and the recipe owns copies of what it needs.
    // The constructor's arguments may therefore be gone by the time the mesh is made.
    body = MakeMesh([parts = kit.ReadPart(look["parts"]), palette, head] {
        return BuildHead(palette[Palette::Skin]).Bind(head).Add(BuildPart(parts, palette)).Build();
    });
    face = features.MakeDecals(head);
    bodyMaterial = MakeMaterial({.shading = Shading::Toon,
                                 .shadeColor = Color::Hex(0xDCC6E8),
                                 .rimColor = Color::Hex(0xBFEFFF, 0.2f),
                                 .outlineWidth = 0.0098f,
                                 .outlineColor = Color::Hex(0x5C3A66)});
    faceMaterial = MakeMaterial({.shading = Shading::Unlit,
                                 .blending = Blending::Translucent,
                                 .mainTexture = FaceSheet(palette, features.pupil, features.longLashes)});
}

void CharacterModel::Build(SceneObject& root) const {
    const std::vector<SceneObject*> bones = rig->Build(root);
    auto& unit = root.Add<StreamerUnit>();
    unit.Init();
    AddSkin(root.AddChild("body"), body, bodyMaterial, bones);
    // This must come before BringFaceToLife, which reads the face renderer from the unit.
    unit.faceMesh = AddSkin(root.AddChild("faceMesh"), face, faceMaterial, bones);
    BringFaceToLife(unit);
    const Stage& stage = Service<Stage>();
    root.AddChild("shadow").Add<MeshRenderer>(stage.shadow, std::vector{stage.shadowMaterial});
}

std::vector<ModelPart> CharacterModel::Posed(const AnimationClip& clip, float time, std::string_view faceShape) const {
    const std::vector<Mat4> bones = rig->Pose(clip, time);
    std::vector<float> weights;
    // Weights follow the mesh's own order of shapes. With shapes "blink" and "smile" and faceShape
    // "smile", they are 0 and 100; a name that matches nothing leaves the face at rest.
    for (const std::string& name : face->BlendShapeNames()) weights.push_back(name == faceShape ? 100 : 0);
    // Copies, so that a rival who is only ever seen in a portrait keeps no geometry.
    return {
        {.mesh = std::make_shared<Mesh>(*body), .materials = {bodyMaterial}, .bones = bones},
        {.mesh = std::make_shared<Mesh>(*face), .materials = {faceMaterial}, .blendWeights = weights, .bones = bones}};
}
