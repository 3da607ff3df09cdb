#pragma once

#include "foundation/save/VQJSaveData.h"
#include "platform/scene/Component.h"

/// Marks a piece of furniture in the room and carries the record that is saved for it. The record is taken once, when
/// the piece is placed, so that saving a room again and again never moves anything.
class RoomItemObject : public Component {
public:
    int roomItemID = 0;
    RoomSaveData saveData;

    /// Records the present pose, cut down to tenths.
    void UpdateSaveData();
    void Load(const RoomSaveData& loadData);
};
