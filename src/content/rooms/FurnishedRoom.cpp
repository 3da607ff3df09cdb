/*
 * Builds the empty shell, then the manager that places furniture and the one that dresses the
 * surfaces, and connects both to the room's assets. No stored room is loaded here; the caller gets
 * references to both managers for that.
 */
#include "content/rooms/FurnishedRoom.h"

#include "content/rooms/RoomAssets.h"
#include "content/rooms/RoomShell.h"
#include "rooms/Kardoset/KardosetSettingData.h"
#include "rooms/Kardoset/ObjectPlacer.h"
#include "rooms/Kardoset/ObjectSelector.h"
#include "rooms/materials/RoomMaterialEditManager.h"

FurnishedRoom AddFurnishedRoom(SceneObject& root) {
    const RoomAssets& assets = Service<RoomAssets>();
    RoomShell shell = BuildRoomShell(root);

    auto& hub = root.AddChild("KardosetSettingData").Add<KardosetSettingData>();
    SceneObject& tools = hub.Object().AddChild("ObjectPlacer");
    hub.placer = tools.Add<Kardoset::ObjectPlacer>();
    hub.placer->createRoot = tools.AddChild("createRoot");
    hub.selector = tools.Add<Kardoset::ObjectSelector>();
    // A pointer into the shared `RoomAssets`, as is `matDataList` below, so the assets must
    // outlive the room.
    hub.selector->roomItemData = &assets.furniture;

    auto& surfaces = root.AddChild("RoomMaterialEditManager").Add<RoomMaterialEditManager>();
    surfaces.matDataList = &assets.materials;
    // The slots are moved out of the local shell, whose lists mustn't be used after this.
    surfaces.wallList = std::move(shell.wallList);
    surfaces.floorList = std::move(shell.floorList);
    surfaces.wakuList = std::move(shell.wakuList);
    surfaces.roofList = std::move(shell.roofList);
    return {hub, surfaces};
}
