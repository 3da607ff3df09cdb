#pragma once

#include <array>

#include "foundation/scenes/SceneSingleton.h"
#include "rooms/materials/RoomMaterialDataList.h"
#include "rooms/materials/RoomMaterialSetting.h"

class CanvasGroup;
class RoomMaterialDataManager;
struct RoomMaterialSaveData;
struct ServerSaveData;

/// Dresses the room's four surfaces in every scene that shows a room. In the editor it also opens their windows.
class RoomMaterialEditManager : public SceneSingleton<RoomMaterialEditManager> {
public:
    using TYPE = RoomSurface;
    using Slots = std::vector<Ref<RoomMaterialSetting>>;

    const RoomMaterialDataList* matDataList = nullptr;
    /// The surface that `ChangeMaterial` acts on: that of the open window.
    TYPE currentMode = TYPE::NONE;
    Slots wallList;
    Slots floorList;
    Slots wakuList;
    Slots roofList;

    // Only the editor has these.
    Ref<RoomMaterialDataManager> wall;
    Ref<RoomMaterialDataManager> floor;
    Ref<RoomMaterialDataManager> waku;
    Ref<RoomMaterialDataManager> roof;
    /// The row of surface tabs.
    Ref<CanvasGroup> buttonRoot;
    /// The surface whose window was opened last.
    TYPE openTarget = TYPE::NONE;

    /// The player's own room. An id that no material has leaves its surface as it was.
    void LoadData(const RoomMaterialSaveData& loadData) { Apply(loadData, false); }
    /// A visited room: the save tree is left alone.
    void LoadServerSaveData(const ServerSaveData& savedata);

    /// Also stores the id in the player's room, unless it is a preview.
    void ChangeMaterial(const RoomMaterialDataRow& matData, bool isPreviewMode);
    static void ChangeMaterial(const RoomMaterialSetting& target, const RoomMaterialDataRow& matData);

    void Open(TYPE open);
    void OpenLastWindow() { Open(openTarget == TYPE::NONE ? TYPE::WALL : openTarget); }
    void CloseWindow();

private:
    struct Surface {
        TYPE type;
        int RoomMaterialSaveData::*storedID;
        const Slots& slots;
        RoomMaterialDataManager* window;
    };

    void Start() override;
    void Apply(const RoomMaterialSaveData& ids, bool isPreviewMode);
    std::array<Surface, 4> Surfaces() const;
};
