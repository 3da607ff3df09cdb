#include "stream/items/ItemData.h"

#include <gtest/gtest.h>

#include "content/assets/Asset.h"
#include "content/stream/StreamAssets.h"
#include "platform/scene/Engine.h"
#include "platform/text/Utf8.h"
#include "support/BareScene.h"

namespace {

double Price(double base, int level) {
    ItemData item;
    item.UpdateData({.itemBasePrice = base}, level);
    return item.itemUpdatePrice;
}

TEST(ItemData, PricesFollowTheFloatPowerAndStayFiniteBeyondIt) {
    const Player player = InBareScene();
    EXPECT_EQ(Price(100, 1), 136);
    EXPECT_EQ(Price(100, 2), 183);
    EXPECT_EQ(Price(100, 3), 247);
    EXPECT_EQ(Price(400, 2), 730);
    EXPECT_NEAR(Price(100, 296) / Price(100, 295), 1.35, 1e-5);
    EXPECT_EQ(Price(100, 5000), std::numeric_limits<double>::max());
}

TEST(StreamAssets, ABrokenItemTableIsRefused) {
    const auto read = [](std::string rows) {
        ReadItemList("items.tsv", "id\ticon\tprice\tvalue\tname_en\tname_ja\tinfo_en\tinfo_ja\n" + rows,
                     ItemDataType::NOMAL);
    };
    const std::string first = "0\tx\t5\t1\ta\tb\tc\td\n";
    EXPECT_NO_THROW(read(first));
    EXPECT_THROW(read(""), AssetError);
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

TEST(MessageTextData, TheImportSkipsTwoHeadersAndKeepsFirstFields) {
    MessageTextData pool{.textList = {{}}, .loadTextData = "title\r\nheader\r\nhi,note\r\nbye\r\n"};
    pool.LoadItemCSV();
    ASSERT_EQ(pool.textList.size(), 2u);
    EXPECT_EQ(TextIn(pool.textList, language::japanese), "hi");
    pool.ChangeEng();
    EXPECT_EQ(pool.textList[1].text, "bye");
    EXPECT_EQ(TextIn(pool.textList, language::japanese), "");
}

}  // namespace
