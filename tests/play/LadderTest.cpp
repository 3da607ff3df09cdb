/*
 * Opens the ladder at different places and checks where the list stands and what each entry
 * offers. Cells are addressed by their index in the list, where band headers take an index too, so
 * a cell's number is not its place. The rank is set in the save before the ladder opens.
 */
#include <gmock/gmock.h>

#include "career/battle/BattleManager.h"
#include "career/ladder/ModalRankManager.h"
#include "career/ladder/StreamerDataManager.h"
#include "career/ladder/StreamerDataView.h"
#include "content/kit/Theme.h"
#include "platform/ui/Image.h"
#include "stream/avatar/StreamerDataMaster.h"
#include "support/Veteran.h"

TEST(Ladder, OpensWithTheRivalsAboveThePlayerAtTheTop) {
    // The list is scrolled by one entry fewer than there are rivals above the player, as if no band's header stood
    // among them.
    const struct {
        // At place 4 there are three rivals above, so the list scrolls by two entries. Cell 0 is
        // the header and Cells 1 and 2 are places 1 and 2, which puts Cell 2 with rank 2 at the
        // top.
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
        // Being visible isn't enough: the cell's upper edge has to meet the list's, to within 1.
        EXPECT_NEAR(player.RectOf(c.topCell).min.y, list.min.y, 1);
        EXPECT_EQ(player.Text(c.topCell + "/rankLabel"), c.topRank);
        if (!c.bandInView.empty()) {
            EXPECT_TRUE(player.Sees(c.bandInView));
        }
    }
}

namespace {

// Searches the cells now in use by their object's name. An index scrolled out of view throws, and
// so does one held by another kind of cell, through the cast to a reference.
StreamerDataView& CellAt(int index) {
    const ScrollList& list = *BattleManager::Instance()->rankManager->rankManager->scroller;
    for (const Ref<CellView>& cell : list.ActiveCells()) {
        if (cell->Object().name == "Cell " + std::to_string(index)) return dynamic_cast<StreamerDataView&>(*cell);
    }
    throw std::runtime_error("no cell " + std::to_string(index) + " in view");
}

}  // namespace

TEST(Ladder, EachEntryOffersWhatItsPlaceAllows) {
    // At place 48: the header, 44 to 47, the player, then the rivals passed at 49 to 51.
    for (const bool wearsASkin : {false, true}) {
        SCOPED_TRACE(wearsASkin);
        Player player = Veteran({.channelName = "Mika", .currentRank = 48});
        // The player takes place 48, so the rivals from there on move down by one. Index 48, the
        // 49th rival, thus stands at place 50, which is Cell 7.
        const int owned = StreamerDataMaster::Instance()->data[48]->streamerID;
        player.Save().skinData.push_back({owned, true});
        if (wearsASkin) player.Save().playerData.skinID = owned;
        player.Press("menu/ladder");
        player.Wait(0.3);

        EXPECT_TRUE(player.IsShown("Cell 3/battleButton"));
        // Place 46 shows its battle button switched off. Just the rival directly above the player,
        // at place 47 in Cell 4, can be challenged.
        EXPECT_FALSE(player.CanPress("Cell 3/battleButton"));
        EXPECT_TRUE(player.CanPress("Cell 4/battleButton"));
        EXPECT_TRUE(player.IsShown("Cell 4/icon"));

        EXPECT_EQ(player.Text("Cell 5/nameLabel"), "Mika");
        // On the player's own entry a worn skin replaces the battle button, which is there without
        // use, by a working button for changing the skin.
        EXPECT_EQ(player.IsShown("Cell 5/battleButton"), !wearsASkin);
        EXPECT_FALSE(player.CanPress("Cell 5/battleButton"));
        EXPECT_EQ(player.CanPress("Cell 5/skinChangeButton"), wearsASkin);
        // The player's own entry stands out from the rivals', which are cards like every other list's.
        for (const int rival : {3, 4, 6, 7}) EXPECT_EQ(CellAt(rival).bgImage->color, theme::card) << rival;
        EXPECT_NE(CellAt(5).bgImage->color, theme::card);

        EXPECT_TRUE(player.CanPress("Cell 6/skinButton"));
        EXPECT_FALSE(player.IsShown("Cell 6/battleButton"));
        // Cell 7 is the rival whose skin is owned, so it offers a change of skin where Cell 6
        // offers the skin itself.
        EXPECT_TRUE(player.CanPress("Cell 7/skinChangeButton"));
        EXPECT_FALSE(player.IsShown("Cell 7/skinButton"));
    }
}
