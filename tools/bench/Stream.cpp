#include <stdexcept>

#include "bench/Figures.h"
#include "bench/Measure.h"
#include "content/stream/StreamAssets.h"
#include "drive/Driver.h"
#include "foundation/save/NewPlayer.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "platform/services/ObjectStore.h"

namespace {

constexpr int frameCount = 3000;
constexpr int framesPerTap = 6;
constexpr Vec2 tapPoint{270, 400};

/// Far into the game, with every item bought, and gauges that take a few taps each. The view is at full quality,
/// with the hair on its springs.
VQJSaveData LateGame() {
    VQJSaveData data = NewPlayer();
    const StreamAssets& assets = Service<StreamAssets>();
    data.playerData.money = data.playerData.totalMoey = assets.items->data.back().itemBasePrice;
    data.playerData.currentStage = 5900;
    data.systemData.quality = 0;
    data.systemData.physics = 0;
    data.itemData.clear();
    for (const ItemDataRow& row : assets.items->data) data.itemData.push_back({row.itemID, 10});
    for (const ItemDataRow& row : assets.multipliers->data) data.itemDataTap.push_back({row.itemID, 3});
    data.eventData = {.eventProgress = 11,
                      .tutorialProgress = 15,
                      .lastShowItemID = static_cast<int>(data.itemData.size()),
                      .lastShowItemTapMultiplayID = static_cast<int>(data.itemDataTap.size()),
                      .isInit = true};
    data.dateTimeData.loginBounsTime = data.dateTimeData.appEndTime;
    return data;
}

void LaunchLateGame() {
    ObjectStore().Save(VQJSaveDataMaanger::saveKey, LateGame());
    StartGame();
}

void GoLive(Driver& driver) {
    driver.Press("loadGameButton");
    driver.Wait(2);
    driver.Key("Escape");  // The question about ads.
    driver.Wait(5);
}

void RequireTaps(int count) {
    if (VQJSaveDataMaanger::Instance()->data.trophyData.tapCount < count) {
        throw std::runtime_error("something kept the taps from the stream");
    }
}

}  // namespace

/// One frame of the stream at ten taps a second, with numbers and particles flying and the chat full.
double StreamDrawMs() {
    constexpr int taps = 200;
    Driver driver({.launch = LaunchLateGame});
    GoLive(driver);
    const double median = Median(taps, [&driver] {
        driver.Tap(tapPoint);
        driver.Frames(framesPerTap - 2);
        return DrawMilliseconds(driver);
    });
    RequireTaps(taps);
    return median;
}

/// The game's own work in a frame of the stream at ten taps a second, without drawing.
double LogicUs() {
    Driver driver({.launch = LaunchLateGame});
    GoLive(driver);
    int frame = 0;
    const double median = Median(frameCount, [&] {
        if (frame % framesPerTap == 0) driver.Down(tapPoint);
        if (frame++ % framesPerTap == 2) driver.Up(tapPoint);
        return 1000 * Milliseconds([&driver] { driver.Frames(1); });
    });
    RequireTaps(frame / framesPerTap);
    return median;
}

/// Heap allocations in a frame of the same stream while nobody taps.
double QuietAllocations() {
    Driver driver({.launch = LaunchLateGame});
    GoLive(driver);
    return Median(frameCount, [&] { return static_cast<double>(Allocations([&driver] { driver.Frames(1); })); });
}
