/*
 * Copies a piece's pose into its save record, and a stored record back onto the piece.
 */
#include "rooms/Kardoset/RoomItemObject.h"

#include "platform/scene/SceneObject.h"

void RoomItemObject::UpdateSaveData() {
    // Floor goes downward: 1.27 becomes 1.2, but -1.27 becomes -1.3.
    const auto inTenths = [](Vec3 value) { return glm::floor(value * 10.f) / 10.f; };
    saveData = {roomItemID, inTenths(Object().Position()), inTenths(Object().EulerAngles())};
}

void RoomItemObject::Load(const RoomSaveData& loadData) {
    Object().SetPosition(loadData.position);
    Object().SetEulerAngles(loadData.rotation);
    saveData = loadData.Clone();
}
