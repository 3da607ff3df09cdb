#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/save/VQJSaveData.h"
#include "foundation/text/LocalizationText.h"
#include "platform/render/Texture.h"

/// One authored upgrade item. The odd spellings are public names.
struct ItemDataRow {
    ItemDataType type = ItemDataType::NOMAL;
    /// The key of the item's save record. The income item with id 0 is unlocked from the start.
    int itemID = 0;
    TexturePtr itemImg;
    std::vector<LocalizationText> itemName;
    std::vector<LocalizationText> itemInfo;
    /// The price at level 0, and the lifetime earnings that unlock the row.
    double itemBasePrice = 0;
    /// The growth of the price from level to level.
    float itemUpdataMultiply = 1.35f;

    // The effect of an income item: their product for each level.
    double getCoinValue = 0;
    int getCoinValueRate = 1;

    // The effect of a tap multiplier: the base, and the step for each level.
    float tapMultiplayBase = 1;
    float tapMultiplay = 1;

    ItemDataRow Clone() const { return *this; }
};

/// The authored rows of one list. A row's position is what the unlock notice remembers, and row 0 is always shown.
struct ItemDataList {
    using ItemDataType = ::ItemDataType;

    std::vector<ItemDataRow> data;
    /// The table that the rows were authored in.
    std::string loadTextData;
};

using ItemDataListPtr = std::shared_ptr<const ItemDataList>;
