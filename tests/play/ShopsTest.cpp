/*
 * Tests the diamond shop, the skin shop and the offline reward, above all when they offer a video.
 * VideoSupply stands in for the advertising network, and WithNetwork() puts it in place at launch.
 * The test keeps a share in the same network object, so it sets hasVideo first and then starts the
 * game.
 */
#include <gmock/gmock.h>

#include "content/Game.h"
#include "content/samples/SampleAdNetwork.h"
#include "foundation/scenes/GameDirector.h"
#include "stream/GameManager.h"
#include "stream/items/ItemDataManager.h"
#include "support/Veteran.h"

namespace {

/// The sample network, whose videos can be made to run out.
class VideoSupply : public SampleAdNetwork {
public:
    bool hasVideo = true;

    // False hides the videos whatever the sample network says. True leaves the answer to the
    // sample network, which may still say no.
    bool IsRewardedVideoReady() const override { return hasVideo && SampleAdNetwork::IsRewardedVideoReady(); }
};

/// A game whose advertising network is `network`.
PlayerOptions WithNetwork(std::shared_ptr<VideoSupply> network) {
    // The network is provided before StartGame(), so that the game finds it from its first moment.
    // The lambda holds its own share of the pointer, which keeps the network alive for as long as
    // the launch function exists.
    return {.launch = [network] {
        Services::Current().Provide<AdNetwork>(network);
        StartGame();
    }};
}

}  // namespace

// The first pack pays the 600 on show and takes 20 of the 40 diamonds, although the income has
// doubled meanwhile. The next opening works the amount out afresh, 2 * 600 = 1200, so the money
// ends at 600 + 1200 = 1800.
TEST(Shop, APackPaysWhatItShowedWhenTheShopOpenedAndTheNextOpeningShowsTheNewAmount) {
    Player player = Veteran({.premiumMoney = 40});
    player.Press("menu/shop");
    EXPECT_EQ(player.Text("ShopTimeButton/moneyLabel"), "600");
    // The income doubles while the shop is open.
    GameDirector::Instance()->gm->itemManager->data.front()->itemUpdateValue *= 2;
    player.Press("ShopTimeButton/button");
    player.Press("MessageViewManager/closeButton");
    EXPECT_EQ(player.Save().playerData.money, 600);
    EXPECT_EQ(player.Save().playerData.premiumMoney, 20);

    player.Press("ShopManager/closeButton");
    player.Press("menu/shop");
    EXPECT_EQ(player.Text("ShopTimeButton/moneyLabel"), "1.2k");
    player.Press("ShopTimeButton/button");
    EXPECT_EQ(player.Save().playerData.money, 1800);
}

TEST(SkinShop, OffersAVideoOnlyToAPlayerShortOfDiamondsAndOnlyWhenOneIsReady) {
    // The cases sit on both sides of the price: 100 diamonds buy and need no video, 99 don't buy.
    // At 99 the video button depends on the network alone.
    const struct {
        int diamonds;
        bool hasVideo, canBuy, offersVideo;
    } cases[] = {{100, true, true, false}, {99, true, false, true}, {99, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diamonds);
        auto network = std::make_shared<VideoSupply>();
        network->hasVideo = c.hasVideo;
        Player player = Veteran({.premiumMoney = c.diamonds}, WithNetwork(network));
        player.Press("menu/ladder");
        player.Press("skinButton");
        EXPECT_EQ(player.CanPress("buyButton"), c.canBuy);
        EXPECT_EQ(player.IsShown("SkinShopManager/videoButton"), c.offersVideo);
    }
}

TEST(Videos, AreOfferedForDiamondsAndForATripledRewardOnlyWhenOneIsReady) {
    for (const bool hasVideo : {true, false}) {
        SCOPED_TRACE(hasVideo);
        auto network = std::make_shared<VideoSupply>();
        network->hasVideo = hasVideo;
        Player player = Veteran({.currentStage = 25}, WithNetwork(network));
        player.Press("menu/shop");
        EXPECT_EQ(player.IsShown("ShopManager/adButton"), hasVideo);
        player.Press("ShopManager/closeButton");

        // Away from a launch, and away from a running game.
        player.Restart(3 * 3600);
        player.PressStart();
        player.Wait(0.5);
        // The plain reward must be there with or without a video; the flag decides only about the
        // tripled one.
        EXPECT_TRUE(player.CanPress("RewardManager/getButton"));
        EXPECT_EQ(player.IsShown("RewardManager/adButton"), hasVideo);
        // Collects the first reward and closes its message, so that the buttons checked further
        // down belong to the second absence.
        player.Press("RewardManager/getButton");
        player.Press("MessageViewManager/closeButton");
        player.Focus(false);
        // The clock moves between losing and regaining focus, which makes the three hours count as
        // time away from a running game.
        player.Skip(3 * 3600);
        player.Focus(true);
        player.Wait(0.5);
        EXPECT_TRUE(player.CanPress("RewardManager/getButton"));
        EXPECT_EQ(player.IsShown("RewardManager/adButton"), hasVideo);
    }
}
