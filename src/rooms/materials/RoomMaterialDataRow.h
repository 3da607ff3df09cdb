#pragma once

#include <vector>

#include "foundation/text/LocalizationText.h"
#include "platform/render/Material.h"

/// `WAKU` is the edge trim. `ALL` marks a material that fits every surface, `NONE` that no surface is being changed.
enum class RoomSurface { WALL, FLOOR, WAKU, ROOF, ALL = 999, NONE = 9999 };

/// One authored look for the room's surfaces.
struct RoomMaterialDataRow {
    /// Stored in the room's record.
    int materialID = 0;
    std::vector<LocalizationText> materialName;
    RoomSurface type = RoomSurface::WALL;
    /// In diamonds.
    int itemPrice = 0;
    /// Offered once the player's rank number is at most this.
    int unlockRank = 0;
    bool isBuyItem = true;
    TexturePtr materialImg;
    MaterialPtr material;

    RoomMaterialDataRow Clone() const { return *this; }
};
