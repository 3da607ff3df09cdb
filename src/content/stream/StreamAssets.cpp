/*
 * Loads the stream's master data when a StreamAssets is constructed: two upgrade tables, the
 * skills, and the chat comments in two languages. Rows are checked as they are read, so a bad
 * table fails during loading and not in play. ReadSkills looks animations up through the
 * AnimationAssets service, which therefore has to be there first.
 */
#include "content/stream/StreamAssets.h"

#include <algorithm>

#include "content/Texts.h"
#include "content/assets/Asset.h"
#include "content/characters/AnimationAssets.h"

namespace {

// The message of the check in ReadSkills spells this number out, so change the two together.
constexpr std::size_t skillCount = 8;

TexturePtr ReadIcon(const Asset& row) {
    return GlyphTexture(row["icon"].Character());
}

ItemDataRow ReadItem(const Asset& row, ItemDataType type) {
    ItemDataRow item{.type = type,
                     .itemID = row["id"].Int(),
                     .itemImg = ReadIcon(row),
                     .itemName = ReadTexts(row, "name_"),
                     .itemInfo = ReadTexts(row, "info_"),
                     .itemBasePrice = row["price"].Double()};
    // The fresh row's own default serves as the fallback for a row without a growth.
    item.itemUpdataMultiply = row.Float("growth", item.itemUpdataMultiply);
    // The type decides which columns are read: value for NOMAL, otherwise base and step. The
    // fields of the other kind keep their defaults.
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

std::vector<SkilDataRowPtr> ReadSkills(const Asset& table) {
    using enum SkilDataRow::SKILL_TYPE;
    std::vector<SkilDataRowPtr> skills;
    for (const Asset& row : table.Items()) {
        const SkilDataRow skill{
            .name = row["name_en"].Text(),
            .skilID = row["id"].Int(),
            .skilName = ReadTextRow(row, "name_"),
            .skilInfo = ReadTextRow(row, "info_"),
            .animData = Service<AnimationAssets>().Row(row["action"]),
            .seName = row["sound"].Text(),
            .icon = ReadIcon(row),
            .type = row["type"].OneOf<SkilDataRow::SKILL_TYPE>({{"SHOT", SHOT}, {"COUNTDOWN", COUNTDOWN}}),
            .recoverTimeMin = row["rechargeMinutes"].Double(),
            .effectTimeSec = row["seconds"].Double()};
        // Checked before the push, while the size still equals this row's index: the third row has
        // to carry id 2.
        row.Require(skill.skilID == std::ssize(skills), "the ids should count up from 0");
        row.Require(skill.recoverTimeMin > 0 && skill.recoverTimeMin < 60, "the button can only show under an hour");
        // Shared, so that a skill's button, its help entry and the notice refer to one row.
        skills.push_back(std::make_shared<SkilDataRow>(skill));
    }
    table.Require(skills.size() == skillCount, "should have eight skills");
    return skills;
}

MessageTextData LoadComments(std::string_view file) {
    MessageTextData pool{.loadTextData = ReadAssetText(file)};
    // Takes no argument, so the text has to be in loadTextData by now.
    pool.LoadItemCSV();
    return pool;
}

}  // namespace

ItemDataListPtr ReadItemList(std::string_view file, std::string table, ItemDataType type) {
    const Asset rows = Asset::Parse(file, table);
    std::vector<ItemDataRow> items;
    for (const Asset& row : rows.Items()) {
        ItemDataRow item = ReadItem(row, type);
        // Looks through the rows accepted so far, which do not yet include this one.
        row.Require(std::ranges::count(items, item.itemID, &ItemDataRow::itemID) == 0, "the id is used twice");
        // The first price is compared with 0 and so has to be positive. Equal neighbours fail too:
        // 10 followed by 10 is refused.
        row.Require(item.itemBasePrice > (items.empty() ? 0 : items.back().itemBasePrice), "the prices should rise");
        items.push_back(std::move(item));
    }
    rows.Require(!items.empty(), "should have at least one row");
    // The text is moved into the list here, once parsing and checks no longer need it.
    return std::make_shared<ItemDataList>(ItemDataList{std::move(items), std::move(table)});
}

StreamAssets::StreamAssets()
    : items(LoadItemList("stream/items.tsv", ItemDataType::NOMAL)),
      multipliers(LoadItemList("stream/multipliers.tsv", ItemDataType::TAP_MULTIPLY)),
      skills(ReadSkills(Asset::Load("stream/skills.tsv"))),
      commentsJa(LoadComments("stream/comments_ja.csv")),
      commentsEn(LoadComments("stream/comments_en.csv")) {
    commentsEn.ChangeEng();
}
