/*
 * Turns furniture rows into catalogue entries, each with its sale data, an icon and a template
 * that fits out a scene object. One recipe, read from the row's parts, serves both views: the icon
 * shows it as authored, while the model is first turned so that its fixed side is down. Colliders
 * and halos go through the same turn as the mesh. The template and the icon keep copies of what
 * they need, so neither holds on to the row.
 */
#include "content/rooms/art/FurnitureReader.h"

#include "content/Texts.h"
#include "platform/physics/Physics.h"
#include "platform/render/Halo.h"
#include "platform/render/ModelPicture.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr int iconPixels = 160;

/// Pieces are authored as they look in place.
struct Mount {
    /// Stands the piece on the side by which it is fixed.
    Vec3 turn;
    // Used by the icon alone, which shows the piece without `turn`.
    Vec3 iconAngles;
};

// A row without "mount" stands on the floor. A ceiling piece is authored hanging below its origin:
// the turn by 180 takes a point at y = -0.5 to y = 0.5.
Mount ReadMount(const Asset& row) {
    constexpr Mount floor{{0, 0, 0}, {-22, 30, 0}};
    if (!row.Has("mount")) return floor;
    return row["mount"].OneOf<Mount>({{"floor", floor},
                                      {"flat", {{0, 0, 0}, {-55, 12, 0}}},
                                      {"wall", {{-90, 0, 0}, {-8, 18, 0}}},
                                      {"ceiling", {{180, 0, 0}, {-4, 20, 0}}}});
}

RoomItemDataRow::ROOM_ITEM_TYPE ReadType(const Asset& name) {
    using enum RoomItemDataRow::ROOM_ITEM_TYPE;
    return name.OneOf<RoomItemDataRow::ROOM_ITEM_TYPE>({{"CHAIR", CHAIR},
                                                        {"SOFA", SOFA},
                                                        {"DESK", DESK},
                                                        {"BED", BED},
                                                        {"LAMP", LAMP},
                                                        {"ELECTRICAL", ELECTRICAL},
                                                        {"DRAWER", DRAWER},
                                                        {"TABLE", TABLE},
                                                        {"OTHER", OTHER}});
}

// The test has to follow the turn, because only then is y the height above the mounting surface. A
// normal below -0.9 lies within about 26 degrees of straight down.
MeshData StoodOnItsBase(MeshBuilder model, const Mat4& standing) {
    const auto facesTheSurface = [](Vec3 centre, Vec3 normal) { return centre.y < 0.01f && normal.y < -0.9f; };
    return model.Transform(standing).Cut(facesTheSurface).Build();
}

/// Without the shadow, which reaches further.
Bounds SolidBounds(const MeshData& mesh) {
    Bounds bounds;
    for (const std::uint32_t index : mesh.slots[modelSlot::solid]) bounds.Include(mesh.vertices[index].position);
    return bounds;
}

ObjectTemplate ReadModel(const Asset& row, const ModelRecipe& recipe, const ModelReader& models) {
    const Mat4 standing = glm::mat4_cast(FromEuler(ReadMount(row).turn));
    std::vector<Bounds> colliders = ReadColliders(row);
    // Boxes are authored in the same pose as the parts, so without this turn they would not match
    // the mesh.
    for (Bounds& box : colliders) box = box.Transformed(standing);
    std::vector<Halo::Look> halos;
    for (const Asset& halo : row.Items("halos")) {
        halos.push_back(
            {standing * Vec4(halo["at"].AsVec3(), 1), halo["size"].Float(), models.Colors().Read(halo["color"])});
    }
    // Made once per row and captured below, so that all pieces from this template share one mesh.
    const MeshPtr mesh = MakeMesh([recipe, standing] { return StoodOnItsBase(recipe(), standing); });
    return {row["en"].Text(), [mesh, materials = models.Materials(), colliders, halos](SceneObject& piece) {
                piece.Add<MeshRenderer>(mesh, materials);
                // Without authored colliders a single box is fitted round the solid triangles, and
                // the mesh data is asked for only when a piece is made.
                for (const Bounds& box : colliders.empty() ? std::vector{SolidBounds(mesh->Data())} : colliders) {
                    piece.Add<BoxCollider>(box.Centre(), box.Size());
                }
                for (const Halo::Look& halo : halos) piece.Add<Halo>(halo);
            }};
}

TexturePtr Icon(const ModelRecipe& recipe, Vec3 angles) {
    return ModelPicture(iconPixels, iconPixels, {.angles = angles}, [recipe] {
        // A little brighter than in the room at night, to stand out on the catalogue's dark cells.
        const MaterialPtr material = MakeMaterial({.mainColor = {1.07f, 1.08f, 1.05f}});
        return std::vector<ModelPart>{{MakeMesh([recipe] { return recipe().Build(); }), {material}}};
    });
}

RoomItemDataRow ReadRow(const Asset& row, const ModelReader& models) {
    const ModelRecipe recipe = models.Read(row["parts"]);
    const int price = row["price"].Int();
    // A price of 0 passes, and gives a piece whose `isBuyItem` is false.
    row["price"].Require(price >= 0, "should not be negative");
    return {.itemID = row["id"].Int(),
            .itemType = ReadType(row["type"]),
            .itemName = ReadTexts(row),
            .itemPrice = price,
            .unlockRank = row["unlockRank"].Int(),
            .isBuyItem = price > 0,
            .itemImg = Icon(recipe, ReadMount(row).iconAngles),
            .model = ReadModel(row, recipe, models)};
}

}  // namespace

RoomItemDataList ReadFurniture(const Asset& rows, const ModelReader& models) {
    RoomItemDataList list;
    for (const Asset& row : rows.Items()) {
        // Checked before the row is added, or it would find itself.
        row.Require(!list.Find(row["id"].Int()), "repeats an id");
        list.data.push_back(ReadRow(row, models));
    }
    return list;
}
