/*
 * Checks how the room editor looks: the ghost of a piece, the pale figure at the standing spot,
 * and the pictures in the furniture and surface lists. Materials, meshes and sprites are compared
 * by identity with those the game itself holds, so no image is rendered. ExpectOwnPictures serves
 * both lists and is told by its caller how to find the picture of a cell's entry.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/rooms/RoomLayout.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "rooms/catalogue/RoomItemDataManager.h"
#include "rooms/catalogue/RoomItemDataView.h"
#include "rooms/editor/RoomEditUtil.h"
#include "rooms/materials/RoomMaterialDataManager.h"
#include "rooms/materials/RoomMaterialDataView.h"
#include "rooms/materials/RoomMaterialEditManager.h"
#include "support/Decorator.h"

namespace {

/// The meshes that the object's renderers draw.
std::set<const Mesh*> Meshes(SceneObject& object) {
    // A set leaves out order and repeats, so two objects match when they draw the same meshes,
    // however their renderers are arranged.
    std::set<const Mesh*> meshes;
    for (const Renderer* renderer : object.GetAllInChildren<Renderer>(true)) meshes.insert(renderer->mesh.get());
    return meshes;
}

/// Whether every slot of every renderer under `object` shows `material`.
bool IsPaintedWith(SceneObject& object, const MaterialPtr& material) {
    // An object without renderers, or a renderer without slots, counts as not painted; otherwise a
    // missing figure would pass as a pale one.
    const std::vector<Renderer*> renderers = object.GetAllInChildren<Renderer>(true);
    return !renderers.empty() && std::ranges::all_of(renderers, [&material](const Renderer* renderer) {
        return !renderer->materials.empty() &&
               std::ranges::count(renderer->materials, material) == std::ssize(renderer->materials);
    });
}

TEST(EditorLooks, TheGhostIsSeeThroughAndUntouchableAndItsCopyIsNeither) {
    Decorator player;
    // Two pieces in a row also show that the second ghost is right after the first piece has been
    // placed.
    for (const int piece : {boxes::stool, boxes::globe}) {
        player.Choose(piece);
        EXPECT_TRUE(IsPaintedWith(player.Ghost(), player.Hub().GhostMaterial)) << piece;
        // The ghost must carry no collider, while the copy set down needs one, as checked below.
        EXPECT_TRUE(player.Ghost().GetAllInChildren<BoxCollider>(true).empty()) << piece;
        player.Press("placeButton");
        // The newest piece is last in the list, so this is the one just placed.
        SceneObject& placed = *player.Pieces().back();
        EXPECT_FALSE(IsPaintedWith(placed, player.Hub().GhostMaterial)) << piece;
        EXPECT_TRUE(placed.Get<BoxCollider>()) << piece;
        player.Press("doneButton");
    }
}

TEST(EditorLooks, TheStandingSpotIsAPaleFigureOfTheWornSkin) {
    Decorator player({.skinID = 3});
    const RoomEditUtil& editor = *RoomEditUtil::Instance();
    // Stops the test here, as the figure is dereferenced in the next check.
    ASSERT_TRUE(editor.playerShadow);
    EXPECT_TRUE(IsPaintedWith(*editor.playerShadow, editor.shadowMaterial));
    EXPECT_FALSE(IsPaintedWith(*editor.playerObject, editor.shadowMaterial));
    // The same meshes as the avatar's own model mean that the figure wears skin 3 too, and differs
    // by its material alone.
    EXPECT_EQ(Meshes(*editor.playerShadow), Meshes(*editor.playerObject->Children().front()));
}

/// Whether every cell that the list shows, at its top and at its end, has the picture of its own entry.
template <class Cell>
void ExpectOwnPictures(Decorator& player, ScrollList& list, std::size_t entries,
                       const std::function<TexturePtr(const Cell&)>& picture) {
    for (const bool atEnd : {false, true}) {
        // The list is looked at twice, since a cell brought in by a jump could still show the
        // picture of another entry. The last index is entries - 1.
        if (atEnd) list.JumpToIndex(static_cast<int>(entries) - 1);
        player.Frames(1);
        // With no cells the loop below would check nothing and the test would pass.
        ASSERT_FALSE(list.ActiveCells().empty());
        for (const Ref<CellView>& cell : list.ActiveCells()) {
            // The cast is unchecked, so the template argument has to be the cell type that this
            // list really holds.
            const Cell& view = static_cast<const Cell&>(*cell);
            // Two missing pictures would compare equal, so the sprite has to be there first.
            EXPECT_TRUE(view.iconImage->sprite) << cell->Object().name;
            EXPECT_EQ(view.iconImage->sprite, picture(view)) << cell->Object().name;
        }
    }
}

TEST(EditorLooks, EveryCellOfTheFurnitureAndTheSurfacesShowsThePictureOfItsEntry) {
    Decorator player({.currentRank = 1}, Decorator::Catalogue::Real);
    player.Press("furnitureButton");
    player.Wait(0.3);
    const RoomItemDataManager& catalogue = *player.Hub().itemManager;
    // The cell type is named because it can't be deduced from a lambda.
    ExpectOwnPictures<RoomItemDataView>(player, *catalogue.scroller, catalogue.data.size(),
                                        [](const RoomItemDataView& cell) { return cell.data->itemData.itemImg; });
    player.Press("RoomItemDataManager/closeButton");

    player.Press("materialButton");
    player.Press("buttonRoot/waku/button");
    player.Wait(0.3);
    // The trims are one surface list, reached through the button pressed above, and they stand for
    // the surfaces here.
    const RoomMaterialDataManager& trims = *RoomMaterialEditManager::Instance()->waku;
    ExpectOwnPictures<RoomMaterialDataView>(
        player, *trims.scroller, trims._data.size(),
        [](const RoomMaterialDataView& cell) { return cell._data.itemData.materialImg; });
}

}  // namespace
