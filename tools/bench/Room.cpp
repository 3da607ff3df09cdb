#include "bench/Figures.h"
#include "bench/Measure.h"
#include "bench/Saves.h"
#include "drive/Driver.h"
#include "foundation/scenes/SceneName.h"
#include "platform/scene/SceneLoader.h"

/// One frame of the editor with as many pieces as a room can hold.
double RoomDrawMs() {
    Driver driver({.launch = [] {
        StartGameWith(FullRoom());
        Service<SceneLoader>().LoadNow(SceneName::EditScene);
    }});
    driver.Wait(1);
    return Median(100, [&driver] {
        driver.Frames(1);
        return DrawMilliseconds(driver);
    });
}
