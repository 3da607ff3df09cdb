#pragma once

#include <algorithm>

#include "rooms/catalogue/RoomItemDataRow.h"

/// The furniture catalogue, in the order that it is listed.
struct RoomItemDataList {
    std::vector<RoomItemDataRow> data;

    /// The first row with that id, if any.
    const RoomItemDataRow* Find(int itemID) const {
        const auto row = std::ranges::find(data, itemID, &RoomItemDataRow::itemID);
        return row == data.end() ? nullptr : &*row;
    }
};
