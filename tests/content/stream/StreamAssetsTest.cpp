/*
 * Checks that a table of items with a bad row, or with no rows, is refused, and that the Japanese
 * comments hold no kanji.
 */
#include "content/stream/StreamAssets.h"

#include <gtest/gtest.h>

#include "content/assets/Asset.h"
#include "platform/scene/Engine.h"
#include "platform/text/Utf8.h"

namespace {

TEST(StreamAssets, ABrokenItemTableIsRefused) {
    const auto read = [](std::string rows) {
        ReadItemList("items.tsv", "id\ticon\tprice\tvalue\tname_en\tname_ja\tinfo_en\tinfo_ja\n" + rows,
                     ItemDataType::NOMAL);
    };
    const std::string first = "0\tx\t5\t1\ta\tb\tc\td\n";
    EXPECT_NO_THROW(read(first));
    EXPECT_THROW(read(""), AssetError);
    // The row 1, x, 9, 1 would follow the first one properly. Each of these differs from it in one
    // column: a repeated id, a price that doesn't rise, a longer icon and a value of zero.
    for (const std::string start : {"0\tx\t9\t1", "1\tx\t5\t1", "1\txy\t9\t1", "1\tx\t9\t0"}) {
        EXPECT_THROW(read(first + start + "\ta\tb\tc\td\n"), AssetError) << start;
    }
}

TEST(StreamAssets, JapaneseCommentsHaveNoKanjiWhichSpeechCannotRead) {
    const Engine engine;
    const StreamAssets assets;
    EXPECT_GE(assets.commentsJa.textList.size(), 100u);
    for (const LocalizationText& comment : assets.commentsJa.textList) {
        for (const char32_t character : utf8::Decode(comment.text)) {
            EXPECT_FALSE(character >= U'一' && character <= U'鿿') << comment.text;
        }
    }
}

}  // namespace
