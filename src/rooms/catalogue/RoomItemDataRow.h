#pragma once

#include <vector>

#include "foundation/text/LocalizationText.h"
#include "platform/render/Texture.h"
#include "platform/scene/ObjectTemplate.h"

/// One authored piece of furniture.
struct RoomItemDataRow {
    /// `ALL` is only a filter: rows carry one of the others.
    enum class ROOM_ITEM_TYPE { ALL, CHAIR, SOFA, DESK, BED, LAMP, ELECTRICAL, DRAWER, TABLE, OTHER = 99999 };

    /// Stored in purchase records and placed pieces.
    int itemID = 0;
    ROOM_ITEM_TYPE itemType = ROOM_ITEM_TYPE::ALL;
    std::vector<LocalizationText> itemName;
    /// In diamonds.
    int itemPrice = 0;
    /// Offered once the player's rank number is at most this.
    int unlockRank = 0;
    /// False for a free piece.
    bool isBuyItem = true;
    TexturePtr itemImg;
    ObjectTemplate model;

    RoomItemDataRow Clone() const { return *this; }
};
