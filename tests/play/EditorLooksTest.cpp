#include <gtest/gtest.h>

#include <set>

#include "content/rooms/RoomLayout.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "rooms/editor/RoomEditUtil.h"
#include "support/Decorator.h"

namespace {

/// The meshes that the object's renderers draw.
std::set<const Mesh*> Meshes(SceneObject& object) {
    std::set<const Mesh*> meshes;
    for (const Renderer* renderer : object.GetAllInChildren<Renderer>(true)) meshes.insert(renderer->mesh.get());
    return meshes;
}

/// Whether every slot of every renderer under `object` shows `material`.
bool IsPaintedWith(SceneObject& object, const MaterialPtr& material) {
    const std::vector<Renderer*> renderers = object.GetAllInChildren<Renderer>(true);
    return !renderers.empty() && std::ranges::all_of(renderers, [&material](const Renderer* renderer) {
        return !renderer->materials.empty() &&
               std::ranges::count(renderer->materials, material) == std::ssize(renderer->materials);
    });
}

TEST(EditorLooks, TheGhostIsSeeThroughAndUntouchableAndItsCopyIsNeither) {
    Decorator player;
    for (const int piece : {boxes::stool, boxes::globe}) {
        player.Choose(piece);
        EXPECT_TRUE(IsPaintedWith(player.Ghost(), player.Hub().GhostMaterial)) << piece;
        EXPECT_TRUE(player.Ghost().GetAllInChildren<BoxCollider>(true).empty()) << piece;
        player.Press("placeButton");
        SceneObject& placed = *player.Pieces().back();
        EXPECT_FALSE(IsPaintedWith(placed, player.Hub().GhostMaterial)) << piece;
        EXPECT_TRUE(placed.Get<BoxCollider>()) << piece;
        player.Press("doneButton");
    }
}

TEST(EditorLooks, TheStandingSpotIsAPaleFigureOfTheWornSkin) {
    Decorator player({.skinID = 3});
    const RoomEditUtil& editor = *RoomEditUtil::Instance();
    ASSERT_TRUE(editor.playerShadow);
    EXPECT_TRUE(IsPaintedWith(*editor.playerShadow, editor.shadowMaterial));
    EXPECT_FALSE(IsPaintedWith(*editor.playerObject, editor.shadowMaterial));
    EXPECT_EQ(Meshes(*editor.playerShadow), Meshes(*editor.playerObject->Children().front()));
}

}  // namespace
