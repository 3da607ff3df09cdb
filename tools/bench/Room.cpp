#include "bench/Figures.h"
#include "bench/Measure.h"
#include "content/rooms/RoomAssets.h"
#include "content/rooms/RoomLayout.h"
#include "drive/Driver.h"
#include "foundation/save/NewPlayer.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/scenes/SceneName.h"
#include "platform/scene/SceneLoader.h"
#include "platform/services/ObjectStore.h"

namespace {

/// A top streamer at full quality, with the whole catalogue in turn on a grid in front of the editor's camera.
VQJSaveData FullRoom() {
    constexpr int columns = 6;
    constexpr int rows = 10;
    VQJSaveData save = NewPlayer();
    save.playerData.currentRank = 1;
    save.systemData.quality = 0;
    const std::vector<RoomItemDataRow>& catalogue = Service<RoomAssets>().furniture.data;
    for (int i = 0; i < columns * rows; ++i) {
        const Vec3 position{-3 + 1.2f * (i % columns), room::floorY, -4.2f + 0.65f * (i / columns)};
        save.roomSaveDataList.front().roomData.push_back({catalogue[i % catalogue.size()].itemID, position});
    }
    return save;
}

}  // namespace

/// One frame of the editor with as many pieces as a room can hold.
double RoomDrawMs() {
    Driver driver({.launch = [] {
        StartGame();
        if (!ObjectStore().Save(VQJSaveDataMaanger::saveKey, FullRoom())) throw DriverError("the room could not be stored");
        Service<SceneLoader>().LoadNow(SceneName::EditScene);
    }});
    driver.Wait(1);
    return Median(100, [&driver] {
        driver.Frames(1);
        return DrawMilliseconds(driver);
    });
}
