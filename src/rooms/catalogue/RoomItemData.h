#pragma once

#include "rooms/catalogue/RoomItemDataRow.h"

/// One entry of the catalogue window.
struct RoomItemData {
    int itemID = 0;
    /// In the current language.
    std::string itemName;
    int price = 0;
    bool isPurchased = false;
    RoomItemDataRow itemData;
};
