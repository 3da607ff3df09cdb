/*
 * Plays the tutorial from the first start to the first won battle, then looks at how its pages
 * queue and how fast they are typed. Progress is read from the save, while the pages and hints are
 * read from the screen, so both have to agree. The long test is one chain: each step relies on the
 * purchases, the name and the progress that the steps before it left behind.
 */
#include <gmock/gmock.h>

#include "career/tutorial/TutorialManager.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Label.h"
#include "support/Career.h"
#include "support/Veteran.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The button is named without a cell, so the first match in the list is used, and it is pressed
// until it no longer can be. The list is closed again so that taps reach the room.
void BuyWhateverComesFirst(Player& player) {
    player.Press("menu/items");
    player.Wait(0.3);
    while (player.CanPress("updateButton")) player.Press("updateButton");
    player.Press("ModalItemManager/closeButton");
}

}  // namespace

TEST(Tutorial, ANewPlayerIsLedFromConsentToTheFirstWin) {
    Player player({.fps = 10});
    const auto progress = [&] { return player.Save().eventData.tutorialProgress; };
    const auto asksForTaps = [&] { return player.Sees("吸引观众"); };
    const auto asksFor1000 = [&] { return player.Sees("聚集1000名观众"); };
    // Taps, and buys what it can, until the game has the next thing to say; `arrived` looks before it is read.
    const auto playToStep = [&](int step, const std::function<void()>& arrived = {}) {
        // The limit of 3000 taps ends a game that never moves on; the assertion after the loop
        // then reports it.
        for (int tap = 0; tap < 3000 && progress() < step; ++tap) {
            // A notice lies over the room and would swallow the taps, so it is closed first and
            // given time to go away.
            if (player.CanPress("NoticeManager/closeButton")) {
                player.Press("NoticeManager/closeButton");
                player.Wait(0.6);
            } else if (tap % 50 == 49 && player.CanPress("menu/items")) {
                // Shopping comes at taps 49, 99, 149 and so on, which leaves time to earn in
                // between.
                BuyWhateverComesFirst(player);
            } else {
                player.Tap({270, 400});
            }
        }
        // A failed assertion leaves only this lambda, not the whole test.
        ASSERT_EQ(progress(), step);
        // Runs when the step is reached but its page is still unread, the one moment at which the
        // hints must be hidden.
        if (arrived) arrived();
        EXPECT_FALSE(ReadTutorials(player).empty());
        player.Wait(1);
    };

    player.PressStart();
    player.Wait(1);
    EXPECT_FALSE(player.CanPress("LoginBonusManager/getButton")) << "the consent comes first";
    player.Press("adPersonalizedSettingButton");
    player.Press("LoginBonusManager/getButton");
    EXPECT_EQ(player.Save().playerData.premiumMoney, 100);
    const auto asksForNothing = [&] {
        EXPECT_FALSE(asksForTaps());
        EXPECT_FALSE(asksFor1000());
    };
    asksForNothing();
    playToStep(1);
    EXPECT_TRUE(asksForTaps());
    playToStep(2, asksForNothing);
    EXPECT_TRUE(asksForTaps());
    EXPECT_TRUE(player.IsShown("itemButtonNew"));
    playToStep(3, asksForNothing);
    EXPECT_TRUE(asksFor1000());
    EXPECT_FALSE(asksForTaps());
    EXPECT_FALSE(player.IsShown("menu/ladder"));
    // The name typed here is checked on the life gauge in the battle further down.
    player.Press("topBar/channel");
    player.Type("Mika");
    player.Press("enterButton");
    playToStep(4);
    EXPECT_TRUE(player.IsShown("rankButtonNew"));
    EXPECT_FALSE(player.IsShown("itemButtonNew"));

    BuyWhateverComesFirst(player);
    StartBattle(player);
    EXPECT_EQ(player.Text("lifeGazePlayer/nameLabel"), "Mika");
    FinishBattle(player);
    ASSERT_EQ(player.Save().playerData.currentRank, 49) << "even a careless buyer wins the first battle";
    EXPECT_FALSE(player.IsShown("TutorialManager/closeButton")) << "the next step waits until the diamonds are read";
    player.Press("MessageViewManager/closeButton");
    player.Frames(1);
    EXPECT_TRUE(player.IsShown("TutorialManager/closeButton"));
    playToStep(5);
    EXPECT_TRUE(player.CanPress("menu/shop"));

    player.Restart();
    player.PressStart();
    player.Wait(1);
    EXPECT_FALSE(player.IsShown("adSettingWindow")) << "the consent is stored";
}

TEST(Tutorial, OneAskedForDuringAnotherIsShownWholeAfterIt) {
    // At this rank and progress two pages are due at once: the progress has already gone from 6 to
    // 8 while the first page is still on screen.
    Player player = Veteran({.currentRank = 46, .tutorialProgress = 6}, {.fps = 10});
    EXPECT_EQ(player.Save().eventData.tutorialProgress, 8);
    player.Wait(10);
    EXPECT_FALSE(player.CanPress("TutorialManager/closeButton")) << "a page holds for five seconds once typed";
    // Both pages are read in full and in order, so the second neither replaced the first nor got
    // lost.
    EXPECT_THAT(ReadTutorials(player), ElementsAre(HasSubstr("with diamonds."), HasSubstr("streamers live!")));
    EXPECT_TRUE(player.CanPress("menu/editor"));
    EXPECT_TRUE(player.CanPress("menu/ranking"));
}

TEST(Tutorial, APageTypesTenCharactersASecond) {
    Player player = Veteran({.currentRank = 49, .tutorialProgress = 4}, {.fps = 20});
    const Label& page = *TutorialManager::Instance()->infoLabel;
    // The clock starts at the first character, since the page may open a little later than the
    // scene.
    player.WaitUntil([&] { return !page.text.empty(); }, 2);
    player.Wait(0.5);
    const std::size_t typed = utf8::ToUtf16(page.text).size();
    // Half a second at ten characters a second adds five to the first one, about 6; the range
    // allows one frame step either way.
    EXPECT_GE(typed, 5u);
    EXPECT_LE(typed, 7u);
}
