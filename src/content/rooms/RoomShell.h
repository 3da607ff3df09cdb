#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"
#include "rooms/materials/RoomMaterialSetting.h"

/// The renderer slots of the four surfaces whose material the player chooses.
struct RoomShell {
    std::vector<Ref<RoomMaterialSetting>> wallList;
    std::vector<Ref<RoomMaterialSetting>> floorList;
    std::vector<Ref<RoomMaterialSetting>> wakuList;
    std::vector<Ref<RoomMaterialSetting>> roofList;
};

/// Adds the empty room, in a new player's materials, with its colliders. All of it is on `room::shellLayer`.
RoomShell BuildRoomShell(SceneObject& root);
