/*
 * Follows shop items from their unlocking through the notice and the purchase to what they pay.
 * Earnings are raised directly through BankManager, and the rest is done and read through the
 * player's screen and save. A notice covers the game until it is closed, so tests that go on to
 * the menu wait for its close button and press it first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/stream/StreamAssets.h"
#include "foundation/text/DoubleExtensions.h"
#include "platform/reactive/Broker.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"
#include "stream/TutorialEventData.h"
#include "stream/wallets/BankManager.h"
#include "stream/wallets/PremiumBankManager.h"
#include "support/Veteran.h"

namespace {

constexpr const char* closeNotice = "NoticeManager/closeButton";

const ItemDataRow& Item(int index) {
    return Service<StreamAssets>().items->data.at(index);
}

// Adds just what is missing: with 30 earned and a total of 100 it adds 70. The total must not be
// below what is already earned, or the amount would be negative. The frame afterwards lets the
// game notice the unlock.
void EarnUpTo(Player& player, double total) {
    BankManager::Instance()->AddMoney(total - BankManager::Instance()->TotalMoney());
    player.Frames(1);
}

TEST(Items, AnUnlockedItemIsAnnouncedBoughtAndPaysByItself) {
    Player player = Veteran();
    EXPECT_FALSE(player.IsShown("items/UpdateCheckAlertGUI/cg"));
    EarnUpTo(player, Item(1).itemBasePrice);
    EXPECT_TRUE(player.IsShown("items/UpdateCheckAlertGUI/cg"));
    // The alert on the menu shows at once, while the notice takes up to a second before it can be
    // closed.
    EXPECT_FALSE(player.CanPress(closeNotice));
    player.WaitFor(closeNotice, 1);
    EXPECT_EQ(player.Text("NoticeManager/infoText"), "[Desk Lamp]\n解锁");
    EXPECT_EQ(player.GetDriver().Find("NoticeManager/icon").at(0)->Object().Get<Image>()->sprite, Item(1).itemImg);
    player.Press(closeNotice);

    player.Press("menu/items");
    player.Wait(1);
    EXPECT_EQ(player.Text("Cell 1/updataInfoValueLabel"), "升 / 1");
    player.Press("Cell 1/updateButton");
    EXPECT_EQ(player.Text("Cell 1/levelLabel"), "1");
    // Exactly the price was earned, so the purchase leaves nothing and the update button goes off.
    EXPECT_EQ(player.Save().playerData.money, 0);
    EXPECT_FALSE(player.CanPress("updateButton"));
    EXPECT_FALSE(player.IsShown("movieButton"));
    player.Key("Escape");

    player.Restart();
    player.PressStart();
    player.Wait(3);
    // There was no tap since the restart, so these views come from the item, whose level was
    // therefore saved too.
    EXPECT_EQ(player.Text("viewLabel"), "3");
    EXPECT_FALSE(player.IsShown("NoticeManager/windowRoot"));
}

TEST(Items, ACellShowsTheRowsPictureHelpAndNextPriceAndAPurchaseSoundsAndRaisesThePrice) {
    Player player = Veteran({.money = 1000});
    player.Press("menu/items");
    player.Wait(1);
    const ItemDataRow& lamp = Item(1);
    EXPECT_EQ(player.GetDriver().Find("Cell 1/iconImage").at(0)->Object().Get<Image>()->sprite, lamp.itemImg);
    EXPECT_EQ(player.Text("Cell 1/updateInfoHelpLabel"), CurrentText(lamp.itemInfo));
    const std::string firstPrice = player.Text("Cell 1/buttonLabel");
    EXPECT_EQ(firstPrice, ToReadableString(lamp.itemBasePrice));
    // Forgets the sounds of opening the window, so a PowerUpSE found below belongs to the
    // purchase.
    player.Sounds();
    player.Press("Cell 1/updateButton");
    EXPECT_THAT(player.Sounds(), testing::Contains("PowerUpSE"));
    EXPECT_NE(player.Text("Cell 1/buttonLabel"), firstPrice);
    EXPECT_EQ(player.Save().playerData.money, 1000 - lamp.itemBasePrice);
}

// One sum passes the prices of several items in a single step. Just item 9 is announced, and the
// item window, open at that moment, gives way to the notice.
TEST(Items, AJumpInEarningsAnnouncesOnlyTheNewestIncomeItemAndClosesTheWindow) {
    Player player = Veteran();
    player.Press("menu/items");
    EarnUpTo(player, Item(9).itemBasePrice);
    player.WaitFor(closeNotice, 1);
    EXPECT_EQ(player.Text("NoticeManager/nameLabel"), CurrentText(Item(9).itemName));
    EXPECT_FALSE(player.IsShown("ModalItemManager/itemWindow"));
    EXPECT_GE(player.Save().eventData.lastShowItemTapMultiplayID, 0);
    player.Press(closeNotice);

    player.Press("menu/items");
    player.Wait(1);
    EXPECT_TRUE(player.CanPress("Cell 9/updateButton"));
    // Item 10 isn't unlocked by this sum, so the list ends with item 9.
    EXPECT_FALSE(player.IsShown("Cell 10"));
}

TEST(Items, TheFirstMultiplierIsAnnouncedAndMultipliesTaps) {
    Player player = Veteran({.money = 199});
    EarnUpTo(player, 200);
    player.WaitFor(closeNotice, 1);
    EXPECT_EQ(player.Text("NoticeManager/nameLabel"), "Practised Wink");
    player.Press(closeNotice);
    player.Press("menu/multipliers");
    player.Wait(1);
    EXPECT_EQ(player.Text("updataInfoValueLabel"), "升 X 1.25");
    player.Press("updateButton");
    // The window has to be closed before the tap, which is meant for the stream behind it.
    player.Press("ModalItemManager/closeButton");
    player.Tap({270, 400});
    // One tap at a multiplier of 1.25 gives 1.25 views.
    EXPECT_EQ(player.Save().playerData.view, 1.25);
}

TEST(Items, ANoticeThatComesWhileTheLastOneClosesIsSeenAndTheCloseStillCounts) {
    Player player = Veteran();
    std::vector<int> events;
    BankManager::Instance()->Subscribe(Broker::Of<TutorialEventData>(),
                                       [&](const TutorialEventData& event) { events.push_back(event.tutorialID); });
    EarnUpTo(player, Item(1).itemBasePrice);
    player.WaitFor(closeNotice, 1);
    player.Press(closeNotice);
    // This short wait puts the second unlock in the middle of the first notice's closing. A longer
    // one would let the notice close fully and miss the case.
    player.Wait(0.2);
    EarnUpTo(player, Item(2).itemBasePrice);
    player.Wait(1);
    EXPECT_EQ(player.Text("NoticeManager/nameLabel"), CurrentText(Item(2).itemName));
    // Each close sends one event with the ID 2. The first close has to be counted although a new
    // notice took its place, and the second adds one more.
    EXPECT_THAT(events, testing::ElementsAre(2));
    player.Press(closeNotice);
    player.Wait(1);
    EXPECT_THAT(events, testing::ElementsAre(2, 2));
    EXPECT_FALSE(player.IsShown("NoticeManager/windowRoot"));
}

TEST(Items, ASaveInTheFrameOfAPurchaseHoldsBothTheLevelAndItsPrice) {
    Player player = Veteran({.money = 20});
    player.Press("menu/items");
    player.Wait(1);
    // The press is split into its two halves, because a whole press would run frames after the
    // purchase.
    const Vec2 button = player.RectOf("updateButton").Centre();
    player.GetDriver().Down(button);
    player.Frames(1);
    player.GetDriver().Up(button);
    PremiumBankManager::Instance()->AddMoney(30);
    // Losing the focus saves the game. No frame is run by the test between lifting the finger and
    // this, so level, money and diamonds must already agree.
    player.Focus(false);

    const VQJSaveData stored = player.StoredSave();
    EXPECT_EQ(stored.itemData.at(0).itemLevel, 2);
    // The level costs 7: 20 - 7 = 13. A stored 20 beside level 2 would be a free upgrade, and 13
    // beside level 1 a lost payment.
    EXPECT_EQ(stored.playerData.money, 13);
    EXPECT_EQ(stored.playerData.premiumMoney, 30);
}

}  // namespace
