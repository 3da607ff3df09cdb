#include "stream/items/ItemData.h"

#include <gtest/gtest.h>

#include "stream/chat/MessageTextData.h"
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
