#include "content/stream/StreamAssets.h"

#include <algorithm>

#include "content/Texts.h"
#include "content/assets/Asset.h"
#include "platform/text/Utf8.h"

namespace {

ItemDataRow ReadItem(const Asset& row, ItemDataType type) {
    const std::u32string icon = utf8::Decode(row["icon"].Text());
    row.Require(icon.size() == 1, "the icon should be one character");
    ItemDataRow item{.type = type,
                     .itemID = row["id"].Int(),
                     .itemImg = GlyphTexture(icon.front()),
                     .itemName = ReadTexts(row, "name_"),
                     .itemInfo = ReadTexts(row, "info_"),
                     .itemBasePrice = row["price"].Double()};
    item.itemUpdataMultiply = row.Float("growth", item.itemUpdataMultiply);
    if (type == ItemDataType::NOMAL) {
        item.getCoinValue = row["value"].Double();
        row.Require(item.getCoinValue > 0, "the value should be above 0");
    } else {
        item.tapMultiplayBase = row["base"].Float();
        item.tapMultiplay = row["step"].Float();
    }
    return item;
}

ItemDataListPtr LoadItemList(std::string_view file, ItemDataType type) {
    return ReadItemList(file, ReadAssetText(file), type);
}

MessageTextData LoadComments(std::string_view file) {
    MessageTextData pool{.loadTextData = ReadAssetText(file)};
    pool.LoadItemCSV();
    return pool;
}

}  // namespace

ItemDataListPtr ReadItemList(std::string_view file, std::string table, ItemDataType type) {
    const Asset rows = Asset::Parse(file, table);
    std::vector<ItemDataRow> items;
    for (const Asset& row : rows.Items()) {
        ItemDataRow item = ReadItem(row, type);
        row.Require(std::ranges::count(items, item.itemID, &ItemDataRow::itemID) == 0, "the id is used twice");
        row.Require(item.itemBasePrice > (items.empty() ? 0 : items.back().itemBasePrice), "the prices should rise");
        items.push_back(std::move(item));
    }
    rows.Require(!items.empty(), "should have at least one row");
    return std::make_shared<ItemDataList>(ItemDataList{std::move(items), std::move(table)});
}

StreamAssets::StreamAssets()
    : items(LoadItemList("stream/items.tsv", ItemDataType::NOMAL)),
      multipliers(LoadItemList("stream/multipliers.tsv", ItemDataType::TAP_MULTIPLY)),
      commentsJa(LoadComments("stream/comments_ja.csv")),
      commentsEn(LoadComments("stream/comments_en.csv")) {
    commentsEn.ChangeEng();
}
