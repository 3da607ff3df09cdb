/*
 * Runs a small CSV through the message import, which drops the earlier entry and both header lines
 * and cuts "hi,note" down to "hi".
 */
#include "stream/chat/MessageTextData.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageTextData, TheImportSkipsTwoHeadersAndKeepsFirstFields) {
    MessageTextData pool{.textList = {{}}, .loadTextData = "title\r\nheader\r\nhi,note\r\nbye\r\n"};
    pool.LoadItemCSV();
    ASSERT_EQ(pool.textList.size(), 2u);
    EXPECT_EQ(TextIn(pool.textList, language::japanese), "hi");
    // After this the same texts no longer count as Japanese, so that lookup comes back empty.
    pool.ChangeEng();
    EXPECT_EQ(pool.textList[1].text, "bye");
    EXPECT_EQ(TextIn(pool.textList, language::japanese), "");
}

}  // namespace
