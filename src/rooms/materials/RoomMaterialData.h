#pragma once

#include "rooms/materials/RoomMaterialDataRow.h"

/// One entry of a material window.
struct RoomMaterialData {
    int materialID = 0;
    /// In the current language.
    std::string materialName;
    int price = 0;
    bool isPurchased = false;
    RoomMaterialDataRow itemData;
};
