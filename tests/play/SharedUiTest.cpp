#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "stream/wallets/PremiumBankManager.h"
#include "support/Veteran.h"

namespace {

TEST(SharedUi, TheShopsDiamondsFollowEveryChange) {
    Player player = Veteran({.premiumMoney = 60});
    player.Press("menu/shop");
    EXPECT_EQ(player.Text("balance/label"), "60");
    PremiumBankManager::Instance()->GainMoney(15);
    player.Frames(1);
    EXPECT_EQ(player.Text("balance/label"), "45");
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

}  // namespace
