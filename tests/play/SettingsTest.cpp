/*
 * Plays the settings window and the name dialog through a scripted Player, then reads the effect
 * from labels, the save, the device and live objects such as the camera's render target. Veteran()
 * hands over a game that already takes menu presses, while VeteranAtTitle() stops earlier, so a
 * test can change the platform or close a message before PressStart(). The options live in the
 * save, so a Restart() shows what it alone carries over.
 */
#include <gmock/gmock.h>

#include "foundation/scenes/GameDirector.h"
#include "platform/animation/SpringBone.h"
#include "platform/audio/AudioManager.h"
#include "platform/render/Camera.h"
#include "platform/services/Device.h"
#include "stream/GameManager.h"
#include "stream/wallets/ViewManager.h"
#include "support/Veteran.h"

namespace {

int ViewWidth() {
    return Camera::Main()->target->width;
}

// Stands for the physics option. No pointer on the way to the bone is checked, so call it only
// once the stream has started.
bool HairSwings() {
    return GameDirector::Instance()->gm->playerObject->GetInChildren<SpringBone>()->IsEnabled();
}

}  // namespace

TEST(Settings, EachOptionTakesEffectAndSurvivesARestart) {
    Player player = Veteran();
    EXPECT_FALSE(HairSwings());
    player.Press("menu/settings");
    // Takes the sounds made so far, so that the count of 7 below covers the seven toggles and not
    // the press that opened the window.
    player.Sounds();
    for (const char* toggle : {"langButton", "bgmButton", "voiceButton", "noticeButton", "vibrationButton",
                               "qualityButton", "physicsButton"}) {
        player.Press(toggle);
    }
    EXPECT_EQ(std::ranges::count(player.Sounds(), "ClickSE"), 7) << "every toggle clicks, the sound's last too";
    EXPECT_EQ(player.Text("SettingUIManager/title"), "設定");
    EXPECT_EQ(player.Text("qualityButton"), "低");
    player.Key("Escape");

    // The first pass sees the options act in the running game. It ends with a restart, so the
    // second pass sees the same effects come from the save.
    for (int run = 0; run < 2; ++run) {
        player.Frames(2);
        for (int tap = 0; tap < 10; ++tap) player.Press("tapArea");
        EXPECT_EQ(player.Text("menu/items"), "アイテム");
        EXPECT_EQ(Service<AudioManager>().MasterVolume(), 0);
        EXPECT_THAT(player.Spoken(), testing::Not(testing::IsEmpty()));
        EXPECT_EQ(player.GetDevice().vibrations, 10);
        EXPECT_EQ(ViewWidth(), 108);
        EXPECT_TRUE(HairSwings());
        player.Focus(false);
        EXPECT_THAT(Service<Notifications>().Scheduled(), testing::IsEmpty());
        player.Restart();
        player.PressStart();
    }
}

TEST(Settings, ChangingTheQualityLeavesOneRenderTarget) {
    Player player = Veteran();
    player.Press("menu/settings");
    // The veteran starts at Medium, so the first press gives Low at 108, and three more go round
    // the choices to 108 again.
    for (const int width : {108, 540, 270, 108}) {
        // A weak pointer watches the old target without owning it. A shared one would keep the
        // target alive and make the expiry check fail.
        const std::weak_ptr<const RenderTarget> before = Camera::Main()->target;
        player.Press("qualityButton");
        EXPECT_EQ(ViewWidth(), width);
        EXPECT_TRUE(before.expired());
    }
}

TEST(Settings, AStoredOptionOutOfRangeShowsTheFirstChoiceAndTheReviewNeedsPlace44AndTheBuildsStorePage) {
    // The tests' build has a store page for Android alone.
    constexpr std::string_view androidPage = "https://store.example/glowreach";
    // Covers both ends of the range: rank 45 goes with a stored quality of -1, rank 44 with 5. Of
    // the four combinations, only rank 44 on Android offers the review.
    for (const int rank : {45, 44}) {
        for (const Platform platform : {Platform::Android, Platform::Desktop}) {
            Player player = VeteranAtTitle({.currentRank = rank, .edit = [rank](VQJSaveData& save) {
                                                save.systemData.quality = rank == 45 ? -1 : 5;
                                            }});
            player.GetDevice().platform = platform;
            player.PressStart();
            player.Press("menu/settings");
            EXPECT_EQ(player.Text("qualityButton"), "High");
            const bool offersReview = rank == 44 && platform == Platform::Android;
            ASSERT_EQ(player.CanPress("reviewButton"), offersReview) << rank << " " << static_cast<int>(platform);
            if (offersReview) player.Press("reviewButton");
            // The flag serves as the element count: false gives an empty list, true gives a list
            // with the one page.
            EXPECT_EQ(player.GetDevice().openedUrls, std::vector<std::string>(offersReview, std::string(androidPage)));
        }
    }
}

TEST(Settings, AStoredSwitchThatIsNeitherOnNorOffShowsAsTheOffThatItActsAs) {
    Player player = VeteranAtTitle({.edit = [](VQJSaveData& save) {
        save.systemData.soundSetting = 7;
        save.systemData.physics = -2;
    }});
    player.WaitFor("MessageViewManager/closeButton");
    player.Press("MessageViewManager/closeButton");
    player.PressStart();
    player.Press("menu/settings");
    EXPECT_EQ(player.Text("bgmButton"), "Off");
    EXPECT_EQ(Service<AudioManager>().MasterVolume(), 0);
    EXPECT_EQ(player.Text("physicsButton"), "Off");
    EXPECT_FALSE(HairSwings());
}

TEST(Names, TheDialogPausesTheGameAndTakesTheImeAndTheClipboard) {
    Player player = Veteran();
    player.Press("topBar/channel");
    player.Wait(0.5);
    EXPECT_EQ(Service<FrameLoop>().timeScale, 0);
    EXPECT_FALSE(player.CanPress("enterButton"));

    Service<Input>().Post({.type = InputEvent::Type::Composition, .text = "みか"});
    player.Frames(1);
    EXPECT_EQ(player.Text("input/text"), "みか");
    EXPECT_FALSE(player.CanPress("enterButton"));
    // The stored name comes about in steps: Backspace removes the x, Home moves the caret to the
    // front, and the paste makes "{0}\n美香😀". Entering drops the line break and the emoji, which
    // leaves "{0}美香". The braces must reach the label as plain text, not as a placeholder to fill.
    player.Type("美香😀x");
    player.Key("Backspace");
    player.Key("Home");
    player.GetDevice().clipboard = "{0}\n";
    // Posts a key-down without a release, so Ctrl still counts as held when V arrives and the two
    // together paste.
    Service<Input>().Post({.type = InputEvent::Type::KeyDown, .text = "Left Ctrl"});
    player.Key("V");
    player.Sounds();
    player.Key("Return");
    EXPECT_THAT(player.Sounds(), testing::Contains("ClickSE"));

    EXPECT_EQ(player.Text("GameManager/chNameLabel"), "{0}美香");
    EXPECT_EQ(player.Save().trophyData.nameChangeCount, 1);
    EXPECT_EQ(Service<FrameLoop>().timeScale, 1);
    EXPECT_FALSE(player.GetDevice().isTakingText);
}

TEST(Names, ClosingKeepsTheOldTextAndOnlyEmojiIsStoredEmpty) {
    Player player = Veteran();
    player.Press("menu/info");
    player.Press("messageButton");
    player.Type(" there");
    player.Wait(0.5);
    player.Key("Escape");
    EXPECT_EQ(player.Save().playerData.message, "Hello");
    EXPECT_EQ(Service<FrameLoop>().timeScale, 1);

    // Pressed without reopening menu/info: the Escape above closed the dialog alone and left the
    // window beneath it open.
    player.Press("nameButton");
    player.Type("😀😀");
    player.Press("enterButton");
    EXPECT_EQ(player.Save().playerData.channelName, "");
}

TEST(Names, ALessonThatComesUpOverTheDialogCanBeReadToItsEnd) {
    Player player = Veteran({.tutorialProgress = 3});
    player.Press("topBar/channel");
    ViewManager::Instance()->AddView(1000);
    player.WaitFor("TutorialManager/closeButton");
    // The condition also acts: it presses the lesson's button whenever that can be pressed, and
    // ends once the dialog's input is within reach again.
    player.WaitUntil([&] {
        if (player.CanPress("TutorialManager/closeButton")) player.Press("TutorialManager/closeButton");
        return player.CanPress("NameInputManager/input");
    });
    // One more frame gives the closing lesson its chance to restart time. The dialog is still
    // open, so the pause must hold.
    player.Frames(1);
    EXPECT_EQ(Service<FrameLoop>().timeScale, 0);
}
