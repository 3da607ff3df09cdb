/*
 * Puts materials on the room's surfaces and stores their ids. `Surfaces` ties each surface to its
 * stored id, its slots and its window, and the other methods loop over that table. `currentMode`
 * picks the surface to change: an open window sets it for the player's choice, and `Apply` sets it
 * in turn while loading a room.
 */
#include "rooms/materials/RoomMaterialEditManager.h"

#include "foundation/save/VQJSaveDataMaanger.h"
#include "online/api/ServerRecords.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Widget.h"
#include "rooms/materials/RoomMaterialDataManager.h"

void RoomMaterialEditManager::LoadServerSaveData(const ServerSaveData& savedata) {
    Apply(savedata.roomMatData, true);
}

void RoomMaterialEditManager::ChangeMaterial(const RoomMaterialDataRow& matData, bool isPreviewMode) {
    for (const Surface& surface : Surfaces()) {
        // With `NONE` as the mode no surface matches, so nothing is changed or stored.
        if (surface.type != currentMode) continue;
        if (!isPreviewMode)
            VQJSaveDataMaanger::Instance()->GetRoomData(0).roomMatData.*surface.storedID = matData.materialID;
        for (const auto& slot : surface.slots) ChangeMaterial(*slot, matData);
    }
}

void RoomMaterialEditManager::ChangeMaterial(const RoomMaterialSetting& target, const RoomMaterialDataRow& matData) {
    std::vector<MaterialPtr>& materials = target.targetRender->materials;
    if (target.targetIndex >= 0 && target.targetIndex < std::ssize(materials))
        materials[target.targetIndex] = matData.material;
}

void RoomMaterialEditManager::Open(TYPE open) {
    VQJSaveDataMaanger& save = *VQJSaveDataMaanger::Instance();
    save.UpdateLang(save.GetLang());
    openTarget = open;
    // Closing comes first because each window's `Close` sets `currentMode` to `NONE`; done
    // afterwards, it would undo what opening has set.
    CloseWindow();
    for (const Surface& surface : Surfaces()) {
        if (surface.type == open) surface.window->Open();
    }
}

void RoomMaterialEditManager::CloseWindow() {
    for (const Surface& surface : Surfaces()) surface.window->Close();
}

void RoomMaterialEditManager::Start() {
    if (!buttonRoot) return;
    Watch([this] { return currentMode; }, [this](TYPE mode) { buttonRoot->SetOpen(mode != TYPE::NONE); });
}

void RoomMaterialEditManager::Apply(const RoomMaterialSaveData& ids, bool isPreviewMode) {
    for (const Surface& surface : Surfaces()) {
        const RoomMaterialDataRow* row = matDataList->Find(ids.*surface.storedID);
        if (!row) continue;
        // `ChangeMaterial` takes its surface from here, so the mode is set anew for each stored
        // id.
        currentMode = surface.type;
        ChangeMaterial(*row, isPreviewMode);
    }
    currentMode = TYPE::NONE;
}

// The entries refer to the slot lists of this object and don't copy them, so they must not outlive
// it. A new surface needs a row here and a larger array.
std::array<RoomMaterialEditManager::Surface, 4> RoomMaterialEditManager::Surfaces() const {
    return {{{TYPE::WALL, &RoomMaterialSaveData::wallMaterialID, wallList, wall.Get()},
             {TYPE::FLOOR, &RoomMaterialSaveData::floorMaterialID, floorList, floor.Get()},
             {TYPE::WAKU, &RoomMaterialSaveData::wakuMaterialID, wakuList, waku.Get()},
             {TYPE::ROOF, &RoomMaterialSaveData::roofMaterialID, roofList, roof.Get()}}};
}
