#include "stream/items/ItemData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double IncomeAt(const ItemDataRow& row, int level) {
    return std::ceil(row.getCoinValue * row.getCoinValueRate * level);
}

/// The growth is a float power, whose rounding shows in the prices. Only where that overflows does the double take
/// over.
double PriceAt(const ItemDataRow& row, int level) {
    double growth = std::pow(row.itemUpdataMultiply, static_cast<float>(level));
    if (std::isinf(growth)) growth = std::pow(double{row.itemUpdataMultiply}, level);
    return std::min(std::ceil(row.itemBasePrice * growth), std::numeric_limits<double>::max());
}

}  // namespace

void ItemData::UpdateData(ItemDataRow row, int level) {
    itemData = std::move(row);
    itemID = itemData.itemID;
    itemName = CurrentText(itemData.itemName);
    itemUpdateHelp = CurrentText(itemData.itemInfo);
    itemLevel = level;
    UpdateLevel();
    if (itemData.type == ItemDataType::NOMAL && itemUpdateValue <= 0) itemUpdateValue = itemData.getCoinValue;
}

void ItemData::UpdateLevel() {
    itemUpdateValue = IncomeAt(itemData, itemLevel);
    itemUpdatePrice = PriceAt(itemData, itemLevel);
}

double ItemData::GetUpdateValue(int level) const {
    switch (itemData.type) {
        case ItemDataType::NOMAL: return IncomeAt(itemData, level);
        case ItemDataType::TAP_MULTIPLY:
            return itemData.tapMultiplayBase + itemData.tapMultiplay * static_cast<float>(level);
    }
    return 0;
}
