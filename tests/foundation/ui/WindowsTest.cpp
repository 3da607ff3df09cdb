/*
 * Plays through windows as a user would, by pressing, waiting and reading labels. The tests cover
 * a plain modal with its opening animation, the shared message window that lies above it, and the
 * info window that fills its labels from the save. Each test has its own player and scene, and
 * time passes only through Frames and Wait, so an animation can be stopped at a chosen point.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/foundation/InfoWindow.h"
#include "content/foundation/NameDialog.h"
#include "content/foundation/SharedWindows.h"
#include "foundation/ui/MessageViewManager.h"
#include "stream/avatar/StreamerDataRow.h"
#include "support/BareScene.h"

namespace {

using testing::ElementsAre;

TEST(Modal, BouncesInTakesInputAtOnceAndStartsAfreshAfterAnEarlyClose) {
    Ref<ModalBaseManager> modal;
    Player player = InBareScene([&](SceneObject& root) { modal = AddModal(kit::AddWindow(root, {"dialog", "bell"})); });
    // The second round shows that a window closed halfway through its animation opens at the full
    // starting scale of 1.2 again, not at the scale where it was left.
    for (int round = 0; round < 2; ++round) {
        modal->Open();
        EXPECT_EQ(modal->itemWindow->localScale, Vec3(1.2f, 1.2f, 1));
        player.Frames(4);
        // Only four frames have passed, so this press comes during the animation and must already
        // be accepted.
        player.Press("dialog/closeButton");
        const Vec3 leftAt = modal->itemWindow->localScale;
        player.Wait(1);
        EXPECT_FALSE(modal->modalView->Object().IsActiveSelf());
        // A second later the scale is unchanged, so closing has also stopped the animation. If it
        // ran on, it would disturb the next opening.
        EXPECT_EQ(modal->itemWindow->localScale, leftAt);
    }
    modal->Open();
    // Left alone, the window settles at its normal size within a quarter of a second.
    player.Wait(0.25);
    EXPECT_EQ(modal->itemWindow->localScale, Vec3(1));

    MessageViewManager::Instance()->PremiumMoneyErrorText();
    // Escape closes one window at a time from the top, so the first press takes the message and
    // the second takes the modal.
    player.Key("Escape");
    EXPECT_TRUE(modal->isOpen) << "the message lies above";
    player.Key("Escape");
    EXPECT_FALSE(modal->isOpen);
}

TEST(MessageWindow, ASecondMessageOnlyChangesTheText) {
    Player player = InBareScene();
    MessageViewManager& messages = *MessageViewManager::Instance();
    // The braces in the name look like a format placeholder. They must come out as written, so the
    // name may be inserted as an argument but not become part of the pattern.
    const StreamerDataRow rival{.streamerName = {{language::japanese, "ルナ"}, {language::english, "{0}Luna"}}};
    messages.ShowGetPremiumMoneyText(1500);
    EXPECT_EQ(player.Text("messageLabel"), "获取钻石1500");
    messages.GetSkinText(rival);
    EXPECT_EQ(player.Text("messageLabel"), "获取[{0}Luna]皮肤！");
    VQJSaveDataMaanger::Instance()->UpdateLang(language::japanese);
    messages.GetSkinText(rival);
    EXPECT_EQ(player.Text("messageLabel"), "ルナのスキンを購入しました！");
    // Three messages were shown without closing the window, and only the first made a sound.
    EXPECT_THAT(player.Sounds(), ElementsAre("MenuButtonSE"));
}

TEST(InfoWindow, ShowsTheSaveAndHidesWhatThePlayerHasNotGot) {
    Player player = InBareScene([](SceneObject& root) {
        AddInfoWindow(root, kit::TouchArea(root, "info"), AddNameDialog(root, NameInputManager::MODE::CHANNEL_NAME));
    });
    player.Press("info");
    // With a fresh save, the user id and the fame aren't shown.
    EXPECT_FALSE(player.IsShown("useridRoot") || player.IsShown("fameView"));
    EXPECT_TRUE(player.Sees("No name yet"));
    player.Wait(2);
    // The play time goes on counting while the window is open.
    EXPECT_EQ(player.Text("totalTimeLabel"), "00:00:02");
    player.Press("ModalInfoManager/closeButton");

    // The save is changed while the window is closed, and opening it again must bring in the new
    // values.
    player.Save().playerData = {.channelName = "Hikari",
                                .money = 2500,
                                .premiumMoney = 3500,
                                .view = 4.5e6,
                                .currentRank = 12,
                                .fame = 1.5,
                                .battleTicket = 7};
    player.Save().serverData.id = 42;
    player.Save().dateTimeData.gamePlayTotalDay = 9;
    player.Press("info");
    // Subscribers and money are shortened, 4.5e6 to 4.5m and 2500 to 2.5k, but diamonds stay exact
    // at 3500. The user id is padded with zeros to ten digits.
    for (const auto& [label, text] : std::map<std::string, std::string>{{"useridLabel", "0000000042"},
                                                                        {"chNameLabel", "Hikari"},
                                                                        {"subscriberLabel", "4.5m"},
                                                                        {"rankLabel", "12"},
                                                                        {"moneyLabel", "2.5k"},
                                                                        {"diamondLabel", "3500"},
                                                                        {"fameLabel", "1.5"},
                                                                        {"battleTicketLabel", "7"},
                                                                        {"totalDayLabel", "9"}}) {
        EXPECT_EQ(player.Text("ModalInfoManager/" + label), text);
    }
    EXPECT_FALSE(player.Sees("No name yet"));
}

}  // namespace
