/*
 * Starts a game from a prepared save. `Tree` fills in a new player's save, `VeteranAtTitle` wraps
 * the launch so that this save is stored before the first scene opens, and `Veteran` goes on into
 * the stream scene.
 */
#include "support/Veteran.h"

#include <gtest/gtest.h>

#include "content/samples/SampleAdNetwork.h"
#include "content/stream/StreamAssets.h"
#include "foundation/save/NewPlayer.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "platform/services/ObjectStore.h"

namespace {

/// The position of the last row that those earnings have unlocked, or -1.
int LastUnlocked(const ItemDataList& list, double earnings) {
    const auto isUnlocked = [earnings](const ItemDataRow& row) { return row.itemBasePrice <= earnings; };
    // The count gives a position only if prices rise from row to row: with 10, 100 and 1000,
    // earnings of 150 unlock two rows, so the last is at 1.
    return static_cast<int>(std::ranges::count_if(list.data, isUnlocked)) - 1;
}

VQJSaveData Tree(const VeteranSave& save) {
    VQJSaveData data = NewPlayer();
    PlayerSaveData& player = data.playerData;
    player.channelName = save.channelName;
    player.money = player.totalMoey = save.money;
    player.premiumMoney = save.premiumMoney;
    player.view = save.view;
    player.currentStage = save.currentStage;
    player.currentRank = save.currentRank;
    player.battleTicket = save.battleTicket;
    player.skinID = save.skinID;
    // With nothing unlocked, items start at 0 while multipliers keep -1.
    data.eventData.lastShowItemID = std::max(LastUnlocked(*Service<StreamAssets>().items, save.money), 0);
    data.eventData.lastShowItemTapMultiplayID = LastUnlocked(*Service<StreamAssets>().multipliers, save.money);
    data.eventData.isInit = true;
    data.eventData.tutorialProgress = save.tutorialProgress;
    data.dateTimeData.loginBounsTime = data.dateTimeData.appEndTime;
    data.dateTimeData.gamePlayTotalDay = 1;
    // Comes last so that it can override anything set above.
    if (save.edit) save.edit(data);
    return data;
}

}  // namespace

Player VeteranAtTitle(VeteranSave save, PlayerOptions options) {
    // The flag is shared because the launch function is copied into the driver at each opening. A
    // restart therefore finds it already false, and doesn't overwrite what the player has saved
    // since.
    options.launch = [save, launch = options.launch, isFirstLaunch = std::make_shared<bool>(true)] {
        if (std::exchange(*isFirstLaunch, false)) {
            ASSERT_TRUE(ObjectStore().Save(VQJSaveDataMaanger::saveKey, Tree(save)));
            SampleAdNetwork().SetConsent(false);
        }
        launch();
    };
    return Player(std::move(options));
}

Player Veteran(VeteranSave save, PlayerOptions options) {
    Player player = VeteranAtTitle(std::move(save), std::move(options));
    // A launch of the test's own may open another scene, where there is no start to press.
    if (player.SceneName() == "TitleScene") player.PressStart();
    return player;
}
