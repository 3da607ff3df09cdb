/*
 * Sets one faulty row after a sound one and checks that the complaint names row 2 and its fault.
 */
#include "content/Texts.h"

#include <gmock/gmock.h>

#include "content/assets/Asset.h"

namespace {

TEST(TextAssets, ABrokenRowIsNamed) {
    // The first two rows differ from the sound one in all but the id or the key they repeat, and
    // the third leaves its Japanese text empty.
    for (const auto& [row, problem] : {std::pair{"1\tあ\ta\tother", "row 2: the id 1 is used twice"},
                                       {"2\tあ\ta\tfirst", "row 2: the key \"first\" is used twice"},
                                       {"2\t\ta\tother", "row 2: \"ja\" is missing"}}) {
        const Asset rows = Asset::Parse("t.tsv", fmt::format("id\tja\ten\tkey\n1\tあ\ta\tfirst\n{}\n", row));
        EXPECT_THAT([&] { TextAssets{rows}; }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(problem)));
    }
}

}  // namespace
