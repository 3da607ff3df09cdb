/*
 * Checks things that several windows share: the diamond balance, the language, the text dialog and
 * the message window. A test makes a change in one place and reads it in another, mostly without
 * reopening anything, so labels have to follow the change themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/samples/SampleAdNetwork.h"
#include "foundation/text/LocalizationText.h"
#include "stream/avatar/StreamerDataMaster.h"
#include "stream/wallets/PremiumBankManager.h"
#include "support/Veteran.h"

namespace {

TEST(SharedUi, TheDiamondsOnShowFollowEveryChange) {
    Player player = Veteran({.premiumMoney = 1560});
    EXPECT_EQ(player.Text("premiumMoneyLabel"), "1.56k");
    player.Press("menu/shop");
    EXPECT_EQ(player.Text("balance/label"), "1560");
    // GainMoney() takes its argument away from the balance here: 1560 - 15 = 1545. The shop shows
    // that exactly, while the top bar shortens 1.545k to two decimals, 1.55k.
    PremiumBankManager::Instance()->GainMoney(15);
    player.Frames(1);
    EXPECT_EQ(player.Text("balance/label"), "1545");
    EXPECT_EQ(player.Text("premiumMoneyLabel"), "1.55k");
}

TEST(SharedUi, ALanguageChangeRelabelsTheOpenSettingsAtOnce) {
    Player player = Veteran();
    player.Press("menu/settings");
    EXPECT_EQ(player.Text("qualityButton"), "Medium");
    EXPECT_EQ(player.Text("SettingUIManager/title"), "Settings");
    player.Press("langButton");
    EXPECT_EQ(player.Text("qualityButton"), "中");
    EXPECT_EQ(player.Text("SettingUIManager/title"), "設定");
}

TEST(SharedUi, AProfileMessageIsCountedAsAMessageAndTheNameAsAName) {
    Player player = Veteran();
    player.Press("menu/info");
    player.Press("messageButton");
    // The dialog opens with the old text and typing adds to its end, hence "Hello!". The message
    // and the name are both confirmed with enterButton, so the counters show whether the dialog
    // knows which of them it is editing.
    player.Type("!");
    player.Press("enterButton");
    EXPECT_EQ(player.Save().playerData.message, "Hello!");
    EXPECT_EQ(player.Save().trophyData.messageChangeCount, 1);
    EXPECT_EQ(player.Save().trophyData.nameChangeCount, 0);

    player.Press("nameButton");
    player.Type("Mika");
    player.Press("enterButton");
    EXPECT_EQ(player.Save().trophyData.messageChangeCount, 1);
    EXPECT_EQ(player.Save().trophyData.nameChangeCount, 1);
}

TEST(SharedUi, APaymentAndASkinAreToldInThePlayersLanguage) {
    for (const int lang : {language::japanese, language::english}) {
        // The 80 diamonds are chosen to need both purchases and a video. The pack costs 20, as the
        // shop test in ShopsTest.cpp shows, which leaves 60, short of the 100 that the skin shop
        // test there finds sufficient.
        Player player = Veteran({.premiumMoney = 80}, {.language = lang});
        player.Press("menu/shop");
        // Read before the purchase, because the message must quote the amount that was on show at
        // that moment.
        const std::string pack = player.Text("ShopTimeButton/moneyLabel");
        player.Press("ShopTimeButton/button");
        EXPECT_EQ(player.Text("messageLabel"),
                  lang == language::japanese ? "お金を" + pack + "円獲得しました" : "获取钱" + pack);
        player.Press("MessageViewManager/closeButton");
        player.Key("Escape");

        player.Press("menu/ladder");
        player.Press("skinButton");
        player.Press("SkinShopManager/videoButton");
        player.Wait(SampleAdNetwork::videoSeconds + 0.2);
        player.Press("MessageViewManager/closeButton");
        player.Press("buyButton");
        // The name is looked up after the purchase, from the skin that the save now holds, so the
        // test doesn't depend on which skin was on offer.
        const std::string name = CurrentText(FindStreamer(player.Save().playerData.skinID)->streamerName);
        EXPECT_EQ(player.Text("messageLabel"),
                  lang == language::japanese ? name + "のスキンを購入しました！" : "获取[" + name + "]皮肤！");
    }
}

}  // namespace
