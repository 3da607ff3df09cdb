#include "bench/Figures.h"
#include "bench/Measure.h"
#include "drive/Driver.h"
#include "foundation/save/NewPlayer.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "foundation/scenes/SceneName.h"
#include "platform/scene/SceneLoader.h"
#include "platform/services/ObjectStore.h"

namespace {

/// Past the tutorial, with every menu and skill on show, at full quality and with the hair on its springs.
VQJSaveData TopStreamer() {
    VQJSaveData save = NewPlayer();
    save.playerData.currentRank = 10;
    save.eventData.isInit = true;
    save.eventData.tutorialProgress = 15;
    save.dateTimeData.loginBounsTime = save.dateTimeData.appEndTime;
    save.systemData.quality = 0;
    save.systemData.physics = 0;
    return save;
}

}  // namespace

/// One frame of the stream at ten taps a second, with numbers and particles flying and the chat full.
double StreamDrawMs() {
    Driver driver({.launch = [] {
        StartGame();
        if (!ObjectStore().Save(VQJSaveDataMaanger::saveKey, TopStreamer()))
            throw DriverError("the save was not stored");
        Service<SceneLoader>().LoadNow(SceneName::GameScene);
    }});
    const auto tapForATenth = [&driver] {
        driver.Press("tapArea");
        driver.Frames(4);
    };
    driver.Wait(1);
    for (int tap = 0; tap < 100; ++tap) tapForATenth();
    return Median(200, [&] {
        tapForATenth();
        return DrawMilliseconds(driver);
    });
}
