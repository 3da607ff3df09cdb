#pragma once

#include <algorithm>

#include "rooms/materials/RoomMaterialDataRow.h"

/// Every surface material, in the order that they are listed.
struct RoomMaterialDataList {
    std::vector<RoomMaterialDataRow> data;

    /// The first row with that id, if any.
    const RoomMaterialDataRow* Find(int materialID) const {
        const auto row = std::ranges::find(data, materialID, &RoomMaterialDataRow::materialID);
        return row == data.end() ? nullptr : &*row;
    }
};
