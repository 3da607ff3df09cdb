/*
 * Reads a shop pack that varies in its icon alone, and checks that the icon has to be exactly one
 * character.
 */
#include "content/career/CareerAssets.h"

#include <gmock/gmock.h>

#include "content/assets/Asset.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(CareerAssets, AShopPackNeedsAnIconOfOneCharacter) {
    const auto packs = [](std::string icon) {
        return ReadPacks(Asset::Parse(
            "shop.json", R"([{"ja": "あ", "en": "Jar", "hour": 10, "price": 20, "icon": ")" + icon + R"("}])"));
    };
    // This emoji takes four bytes in UTF-8 yet passes as one character, while the two bytes of
    // "ab" below are refused as two.
    EXPECT_EQ(packs("🍯").front().icon, "🍯");
    for (const std::string icon : {"", "🍯🍯", "ab"}) {
        EXPECT_THAT([&] { packs(icon); },
                    ThrowsMessage<AssetError>(HasSubstr("assets/shop.json, row 1, icon: should be one character")))
            << icon;
    }
}
