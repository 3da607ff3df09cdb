#include <malloc.h>

#include <cstdlib>
#include <fstream>

#include "bench/Figures.h"
#include "bench/FreshProcess.h"
#include "bench/Measure.h"
#include "bench/Saves.h"
#include "bench/Tour.h"
#include "desktop/audio/DesktopSound.h"
#include "desktop/gl/GlObject.h"
#include "desktop/window/GameWindow.h"

namespace {

/// The most memory that this process has had resident.
double PeakMb() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("the system does not tell the peak memory");
}

/// In use by anything in the process: the game, its server, the fonts and the graphics driver.
double LiveHeapKb() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// The heap without the shader compiler's tables, some seven megabytes that the driver builds again for each new shader
/// and the game gives back every so many frames: whether they were there depended on when the game last did.
double GameHeapKb() {
    glReleaseShaderCompiler();
    return LiveHeapKb();
}

/// Closes whatever has come up in front of the control, and presses it.
void PressPast(Driver& driver, std::string_view control) {
    for (int tries = 0; tries < 60 && !driver.FindPressable(control); ++tries) driver.Key("Escape", 0.5);
    driver.Press(control);
}

void ChangeScene(Driver& driver, std::string_view control) {
    const std::string from = driver.SceneName();
    PressPast(driver, control);
    driver.Wait(1);
    if (driver.SceneName() == from) throw DriverError(fmt::format("{} led nowhere", control));
    DrawMilliseconds(driver);
}

/// Taps five times a second in the stream, with a frame drawn now and then, and goes to the editor and back.
void PlayRound(Driver& driver, int seconds) {
    for (int second = 2; second < seconds; ++second) {
        for (int tap = 0; tap < 5; ++tap) {
            driver.Tap(streamTapPoint);
            driver.Frames(10);
        }
        if (second % 10 == 0) DrawMilliseconds(driver);
    }
    ChangeScene(driver, "menu/editor");
    ChangeScene(driver, "back");
    // These are the driver's own, which the game in its window doesn't keep.
    for (Journal* journal : {&driver.sounds, &driver.spoken, &driver.log}) journal->Take();
}

}  // namespace

double EmptyWindowMb() {
    GameWindow window;
    window.Show();
    for (int frame = 0; frame < 10; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window.Present();
        glFinish();
    }
    return PeakMb();
}

double WholeGameMb() {
    // As in the window, the graphics are there first.
    const auto context = GlWindow::Offscreen();
    const Tour tour("en_US.UTF-8", ProvideDesktopSound);
    return PeakMb();
}

/// The peak of a process that has shown everything, with music, speech and its own server, above an empty window's.
double MemoryMb() {
    return InFreshProcess("whole_game_mb") - InFreshProcess("empty_window_mb");
}

/// What an hour of play with a hundred scene changes leaves on the heap, after a warm-up of the same play.
double PlayedHourKb() {
    // Spread over threads, Mesa's software rasterizer keeps between frames a megabyte or two more or less, as the
    // threads happened to run, and the figure swung by as much. Rasterizing on this thread, it keeps the same after
    // each frame, and what differs is the game's, its textures included.
    setenv("LP_NUM_THREADS", "0", 1);
    constexpr int warmUpRounds = 15;
    constexpr int rounds = 50;
    Driver driver({.launch = [] { StartGameWith(FullRoom()); }});
    GoLive(driver);
    for (int round = 0; round < warmUpRounds; ++round) PlayRound(driver, 3600 / rounds);
    const double before = GameHeapKb();
    for (int round = 0; round < rounds; ++round) PlayRound(driver, 3600 / rounds);
    return GameHeapKb() - before;
}

/// In a process of its own, so that the figures before it leave nothing on the heap and the driver starts as told.
double GrowthKb() {
    return InFreshProcess("played_hour_kb");
}
