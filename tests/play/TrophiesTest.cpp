#include <gmock/gmock.h>

#include "support/Veteran.h"

TEST(Trophies, AClaimMovesTheTrophyToTheEndAndLeavesTheListWhereItWas) {
    // Twenty trophies wait: every one of views, money, taps and rank.
    Player player = Veteran({.money = 1e13, .view = 1e13, .currentRank = 1, .edit = [](VQJSaveData& save) {
                                 save.trophyData.tapCount = 1e6;
                             }});
    player.Press("menu/trophies");
    player.Wait(0.3);
    const Rect list = player.RectOf("TrophyDataManager/scroller");
    const auto scrollDown = [&] {
        player.Drag(list.Centre(), list.Centre() - Vec2{0, list.Size().y / 2}, 0.5);
        player.Wait(2);
    };
    scrollDown();

    const std::string cell = "Cell 6";
    const float top = player.RectOf(cell).min.y;
    ASSERT_FALSE(player.IsShown("Cell 0")) << "the list is scrolled";
    const std::string claimed = player.Text(cell + "/infoLabel");
    const std::string next = player.Text("Cell 7/infoLabel");
    player.Press(cell + "/rewardsButton");
    player.Frames(2);
    player.Press("MessageViewManager/closeButton");
    EXPECT_NEAR(player.RectOf(cell).min.y, top, 0.5);
    EXPECT_EQ(player.Text(cell + "/infoLabel"), next);
    EXPECT_TRUE(player.CanPress(cell + "/rewardsButton"));

    for (int drag = 0; drag < 8 && !player.IsShown("Cell 42"); ++drag) scrollDown();
    EXPECT_EQ(player.Text("Cell 42/infoLabel"), claimed);
    EXPECT_EQ(player.Text("Cell 42/rewardsButtonLabel"), "完成");
    EXPECT_EQ(player.Text("Cell 41/rewardsButtonLabel"), "未实现");
}
