/*
 * Checks how the cells of a table convert, and that a complaint leads to the file, the row and the
 * fault.
 */
#include "content/assets/Asset.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Asset, AComplaintNamesTheFileTheRowAndWhatIsWrong) {
    // The backslash and n within a cell are read as a line break in its text and don't split the
    // row. Complaints count rows from 1 without the header, so `rows[1]` is row 2.
    const auto rows = Asset::Parse("items.tsv", "name\tprice\nlamp\\nshade\t2e3\nchair\tcheap\nsofa\n").Items();
    EXPECT_EQ(rows[0]["name"].Text(), "lamp\nshade");
    EXPECT_EQ(rows[0]["price"].Int(), 2000);
    EXPECT_THAT([&] { rows[1]["price"].Double(); },
                ThrowsMessage<AssetError>(HasSubstr("assets/items.tsv, row 2, price: should be a number")));
    // The last row ends after its name, so its price is missing rather than malformed.
    EXPECT_THAT([&] { rows[2]["price"]; }, ThrowsMessage<AssetError>(HasSubstr("row 3: \"price\" is missing")));
    EXPECT_THAT([] { Asset::Parse("room.json", "{\n\"a\": }"); }, ThrowsMessage<AssetError>(HasSubstr("line 2")));
    EXPECT_THROW(Asset::Load("absent.json"), AssetError);
}
