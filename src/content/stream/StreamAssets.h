#pragma once

#include "stream/chat/MessageTextData.h"
#include "stream/items/ItemDataList.h"
#include "stream/skills/SkilDataRow.h"

/// The master data under assets/stream/: both upgrade lists, the skills and both pools of chat comments.
struct StreamAssets {
    ItemDataListPtr items;
    ItemDataListPtr multipliers;
    /// In the order of their ids, which is that of the save's records.
    std::vector<SkilDataRowPtr> skills;
    MessageTextData commentsJa;
    MessageTextData commentsEn;

    StreamAssets();
};

/// Reads an upgrade table. Throws `AssetError` unless it has rows, with distinct ids and rising prices.
ItemDataListPtr ReadItemList(std::string_view file, std::string table, ItemDataType type);
