/*
 * Builds the saves that the benchmarks play with, and brings a driver from the stored save to the
 * running stream. `FullRoom` starts from `LateGame` and changes only rank and furniture. Both read
 * the content services, so those must be in place before either is called.
 */
#include "bench/Saves.h"

#include "content/rooms/RoomAssets.h"
#include "content/rooms/RoomLayout.h"
#include "content/stream/StreamAssets.h"
#include "drive/Driver.h"
#include "foundation/save/NewPlayer.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "platform/services/ObjectStore.h"

VQJSaveData LateGame() {
    VQJSaveData data = NewPlayer();
    const StreamAssets& assets = Service<StreamAssets>();
    data.playerData.money = data.playerData.totalMoey = assets.items->data.back().itemBasePrice;
    data.playerData.currentStage = 5900;
    data.playerData.currentRank = 10;
    data.systemData.quality = 0;
    data.systemData.physics = 0;
    data.itemData.clear();
    for (const ItemDataRow& row : assets.items->data) data.itemData.push_back({row.itemID, 10});
    for (const ItemDataRow& row : assets.multipliers->data) data.itemDataTap.push_back({row.itemID, 3});
    // The two IDs are the sizes of the lists filled just above, so this has to follow the loops.
    data.eventData = {.eventProgress = 11,
                      .tutorialProgress = 15,
                      .lastShowItemID = static_cast<int>(data.itemData.size()),
                      .lastShowItemTapMultiplayID = static_cast<int>(data.itemDataTap.size()),
                      .isInit = true};
    data.dateTimeData.loginBounsTime = data.dateTimeData.appEndTime;
    data.dateTimeData.gamePlayTotalDay = 1;
    return data;
}

VQJSaveData FullRoom() {
    constexpr int columns = 6;
    constexpr int rows = 10;
    VQJSaveData save = LateGame();
    save.playerData.currentRank = 1;
    const std::vector<RoomItemDataRow>& catalogue = Service<RoomAssets>().furniture.data;
    // The column changes fastest: piece 7 is in column 1 of row 1, at x = -1.8 and z = -3.55. The
    // catalogue starts again when it has fewer than 60 rows, and must not be empty.
    for (int i = 0; i < columns * rows; ++i) {
        const Vec3 position{-3 + 1.2f * (i % columns), room::floorY, -4.2f + 0.65f * (i / columns)};
        save.roomSaveDataList.front().roomData.push_back({catalogue[i % catalogue.size()].itemID, position});
    }
    return save;
}

void StartGameWith(const VQJSaveData& save) {
    // A failed store throws before the game starts, so nothing is measured with some other save.
    if (!ObjectStore().Save(VQJSaveDataMaanger::saveKey, save)) throw DriverError("the save could not be stored");
    StartGame();
}

void GoLive(Driver& driver) {
    driver.Press("loadGameButton");
    driver.Wait(2);
    driver.Key("Escape");  // The question about ads.
    driver.Wait(5);
}
