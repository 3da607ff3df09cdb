#include <gmock/gmock.h>

#include "support/Veteran.h"

TEST(Ladder, OpensWithTheRivalsAboveThePlayerAtTheTop) {
    // The list is scrolled by one entry fewer than there are rivals above the player, as if no band's header stood
    // among them.
    const struct {
        int rank;
        int language;
        std::string topCell, topRank;
        std::string_view bandInView;
    } cases[] = {
        {45, language::english, "Cell 3", "军衔43", ""},
        {12, language::english, "Cell 3", "军衔10", ""},
        {30, language::english, "Cell 3", "军衔29", "银牌"},
        {10, language::japanese, "Cell 3", "ランキング 9位", "プラチナランク"},
        {4, language::english, "Cell 2", "军衔2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        Player player = Veteran({.currentRank = c.rank}, {.language = c.language});
        player.Press("menu/ladder");
        player.Wait(0.3);
        const Rect list = player.RectOf("StreamerDataManager/scroller");
        EXPECT_NEAR(player.RectOf(c.topCell).min.y, list.min.y, 1);
        EXPECT_EQ(player.Text(c.topCell + "/rankLabel"), c.topRank);
        if (!c.bandInView.empty()) {
            EXPECT_TRUE(player.Sees(c.bandInView));
        }
    }
}
