#pragma once

#include "stream/items/ItemDataList.h"

/// A listed item at the player's level, with its effect and its next price.
struct ItemData {
    /// What a badge compares with its own.
    int itemType = 0;
    int itemID = 0;
    std::string itemName;
    /// 0 until it is bought.
    int itemLevel = 0;
    /// The effect of an income item.
    double itemUpdateValue = 0;
    std::string itemUpdateHelp;
    double itemUpdatePrice = 0;
    ItemDataRow itemData;

    void UpdateData(ItemDataRow row, int level);
    /// Brings the effect and the price up to `itemLevel`.
    void UpdateLevel();
    /// The row's effect at any level.
    double GetUpdateValue(int level) const;
};

using ItemDataPtr = std::shared_ptr<ItemData>;
