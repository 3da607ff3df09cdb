/*
 * Checks the trophy list as a player uses it, with counters set in the save beforehand and the
 * list opened from the menu. Its cells are numbered by place in the list, not by trophy, so a test
 * follows a trophy by its text while the cell names stay put. The three tests cover the order
 * after a claim, the counter behind each condition, and progress made while the list is closed.
 */
#include <gmock/gmock.h>

#include "support/Veteran.h"

TEST(Trophies, AClaimMovesTheTrophyToTheEndAndLeavesTheListWhereItWas) {
    // Twenty trophies wait: every one of views, money, taps and rank.
    Player player = Veteran({.money = 1e13, .view = 1e13, .currentRank = 1, .edit = [](VQJSaveData& save) {
                                 // More taps than the 500 the first tap trophy asks for, so
                                 // several of that kind wait at once.
                                 save.trophyData.tapCount = 1e6;
                             }});
    player.Press("menu/trophies");
    player.Wait(0.3);
    const Rect list = player.RectOf("TrophyDataManager/scroller");
    // Drags by half the height of the list and then waits two seconds for it to come to rest,
    // because positions are compared afterwards.
    const auto scrollDown = [&] {
        player.Drag(list.Centre(), list.Centre() - Vec2{0, list.Size().y / 2}, 0.5);
        player.Wait(2);
    };
    scrollDown();

    const std::string cell = "Cell 6";
    // The place of the cell on screen before the claim. If the list jumped back to its start or
    // slid on, the comparison within half a unit would fail.
    const float top = player.RectOf(cell).min.y;
    ASSERT_FALSE(player.IsShown("Cell 0")) << "the list is scrolled";
    // Both texts are read before the claim: the trophy in cell 6 will leave, and the one in cell 7
    // should move up into its place.
    const std::string claimed = player.Text(cell + "/infoLabel");
    const std::string next = player.Text("Cell 7/infoLabel");
    player.Press(cell + "/rewardsButton");
    player.Frames(2);
    player.Press("MessageViewManager/closeButton");
    EXPECT_NEAR(player.RectOf(cell).min.y, top, 0.5);
    EXPECT_EQ(player.Text(cell + "/infoLabel"), next);
    EXPECT_TRUE(player.CanPress(cell + "/rewardsButton"));

    // Cells out of sight are not shown, so the list is scrolled until cell 42 appears, with eight
    // drags as the limit.
    for (int drag = 0; drag < 8 && !player.IsShown("Cell 42"); ++drag) scrollDown();
    EXPECT_EQ(player.Text("Cell 42/infoLabel"), claimed);
    EXPECT_EQ(player.Text("Cell 42/rewardsButtonLabel"), "完成");
    // The cell before it is still unreached, so a claimed trophy goes behind the unreached ones
    // and not merely behind those that wait.
    EXPECT_EQ(player.Text("Cell 41/rewardsButtonLabel"), "未实现");
}

TEST(Trophies, EachFollowsItsOwnCounterAndIsClaimableOnceItReachesTheValue) {
    const struct {
        // Sets one counter to exactly the value of its first trophy, so a comparison that asks for
        // more than the value would fail.
        std::function<void(VQJSaveData&)> reach;
        std::string condition;
    } cases[] = {
        {[](VQJSaveData& save) { save.playerData.view = 1000; }, "超过1000个观众"},
        {[](VQJSaveData& save) { save.playerData.totalMoey = 1000; }, "超过1000的钱"},
        {[](VQJSaveData& save) { save.trophyData.tapCount = 500; }, "500点击。"},
        {[](VQJSaveData& save) { save.trophyData.itemLevelUpCount = 10; }, "升级项目10次"},
        {[](VQJSaveData& save) { save.trophyData.inEditRoomCount = 1; }, "移动到编辑室1次"},
        {[](VQJSaveData& save) { save.trophyData.roomItemUnlockCount = 1; }, "已解锁1项"},
        {[](VQJSaveData& save) { save.trophyData.battleCount = 1; }, "1流光战斗"},
        {[](VQJSaveData& save) { save.trophyData.inUserRoomCount = 1; }, "移动到另一个用户的房间1次"},
        {[](VQJSaveData& save) { save.trophyData.collaborationLiveCount = 1; }, "合作1次"},
        {[](VQJSaveData& save) { save.trophyData.skilExecutionCount = 1; }, "完成技能1次"},
        {[](VQJSaveData& save) { save.trophyData.nameChangeCount = 1; }, "重命名1次"},
        {[](VQJSaveData& save) { save.trophyData.messageChangeCount = 1; }, "更改消息1次"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        Player player = Veteran({.edit = c.reach});
        player.Press("menu/trophies");
        EXPECT_EQ(player.Text("Cell 0/infoLabel"), c.condition);
        EXPECT_EQ(player.Text("Cell 0/rewardsButtonLabel"), "领赏");
        EXPECT_TRUE(player.CanPress("Cell 0/rewardsButton"));
        // The reached trophy has moved to the front and nothing else is claimable, which shows
        // that no other trophy follows the same counter at this value.
        EXPECT_FALSE(player.CanPress("Cell 1/rewardsButton"));
    }
}

TEST(Trophies, OneReachedWhileTheListIsClosedIsClaimableWhenItOpens) {
    Player player =
        Veteran({.edit = [](VQJSaveData& save) { save.trophyData.tapCount = 499; }}, {.language = language::japanese});
    player.Press("menu/trophies");
    EXPECT_FALSE(player.CanPress("Cell 0/rewardsButton"));
    EXPECT_EQ(player.Text("Cell 0/rewardsButtonLabel"), "未達成");
    // The list is closed before the tap and opened again after it, so it must take up the new
    // count on opening.
    player.Press("TrophyManager/closeButton");
    player.Tap({270, 400});
    player.Press("menu/trophies");
    EXPECT_EQ(player.Text("Cell 0/infoLabel"), "500回タップした");
    EXPECT_EQ(player.Text("Cell 0/rewardsButtonLabel"), "リワードを取得");
    player.Press("Cell 0/rewardsButton");
    // The claim pays the 10 diamonds into a save that had none.
    EXPECT_EQ(player.Save().playerData.premiumMoney, 10);
}
