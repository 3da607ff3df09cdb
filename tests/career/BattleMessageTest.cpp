/*
 * Steps a speech bubble through time in a bare scene, and checks its pace, its stay and what
 * hiding it leaves behind.
 */
#include "career/battle/BattleMessage.h"

#include <gtest/gtest.h>

#include "content/career/SpeechBubble.h"
#include "support/BareScene.h"

namespace {

class BattleMessageTest : public testing::Test {
protected:
    Player player = InBareScene([](SceneObject& root) { AddSpeechBubble(root, "message", {}); });
    BattleMessage& bubble = *Service<Scene>().Root().GetInChildren<BattleMessage>();
};

TEST_F(BattleMessageTest, TypesTenCharactersASecondStaysFiveSecondsAndDropsWhatComesMeanwhile) {
    bubble.ShowText("こん🎉にちは, world!");
    // At 0.1 seconds a character this types three; the emoji is left out and takes up no time.
    player.Wait(0.35);
    EXPECT_EQ(bubble.label->text, "こんに");
    bubble.ShowText("dropped");
    // The 13 characters take 1.3 seconds and stay for 5, so the bubble goes at 6.3: it still shows
    // at 6.25 and is gone at 6.35.
    player.Wait(5.9);
    EXPECT_EQ(player.Text("label"), "こんにちは, world!");
    player.Wait(0.1);
    EXPECT_FALSE(player.IsShown("label"));

    // With its emoji left out this text is empty, so the five seconds start at once.
    bubble.ShowText("🎉");
    player.Wait(4.9);
    EXPECT_TRUE(player.IsShown("balloon"));
    player.Wait(0.2);
    EXPECT_FALSE(player.IsShown("balloon"));
}

TEST_F(BattleMessageTest, AHiddenTextLeavesNoTimerToCutTheNextShort) {
    // The five letters of "first" take 0.5 seconds, so the first round hides the bubble while it
    // types and the second while it stays.
    for (const double shownFor : {0.15, 4.0}) {
        bubble.ShowText("first");
        player.Wait(shownFor);
        bubble.Hide();
        bubble.ShowText("the second text");
        // The 15 characters take 1.5 seconds and stay until 6.5. A timer left from the first text
        // would end the second one sooner.
        player.Wait(6.4);
        EXPECT_EQ(player.Text("label"), "the second text");
        bubble.Hide();
    }
}

}  // namespace
