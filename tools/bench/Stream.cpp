#include <stdexcept>

#include "bench/Figures.h"
#include "bench/Measure.h"
#include "bench/Saves.h"
#include "content/stream/StreamAssets.h"
#include "drive/Driver.h"
#include "foundation/save/VQJSaveDataMaanger.h"

namespace {

constexpr int frameCount = 3000;
constexpr int framesPerTap = 6;

void LaunchLateGame() {
    StartGameWith(LateGame());
}

void RequireTaps(int count) {
    if (VQJSaveDataMaanger::Instance()->data.trophyData.tapCount < count) {
        throw std::runtime_error("something kept the taps from the stream");
    }
}

}  // namespace

/// One frame of the stream at ten taps a second, with numbers and particles flying, the chat full and every
/// skill's button shown.
double StreamDrawMs() {
    constexpr int taps = 200;
    Driver driver({.launch = LaunchLateGame});
    GoLive(driver);
    const double median = Median(taps, [&driver] {
        driver.Tap(streamTapPoint);
        driver.Frames(framesPerTap - 2);
        return DrawMilliseconds(driver);
    });
    RequireTaps(taps);
    if (driver.Find("SkilButton/button").size() != Service<StreamAssets>().skills.size()) {
        throw std::runtime_error("not every skill's button was shown");
    }
    return median;
}

/// The game's own work in a frame of the stream at ten taps a second, without drawing.
double LogicUs() {
    Driver driver({.launch = LaunchLateGame});
    GoLive(driver);
    int frame = 0;
    const double median = Median(frameCount, [&] {
        if (frame % framesPerTap == 0) driver.Down(streamTapPoint);
        if (frame++ % framesPerTap == 2) driver.Up(streamTapPoint);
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
