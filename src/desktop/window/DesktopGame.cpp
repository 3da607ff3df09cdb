/*
 * Starts the game in its window and drives it at about sixty frames a second. The constructor
 * provides the services, starts the game on them, and only then makes the renderer and shows the
 * window. Each turn of the loop takes in SDL's events, moves the engine on by the time measured
 * and draws, then sleeps until the next frame is due.
 */
#include "desktop/window/DesktopGame.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <thread>

#include "content/Game.h"
#include "desktop/CommonServices.h"
#include "desktop/DesktopCapture.h"
#include "desktop/QuitSignals.h"
#include "desktop/audio/DesktopSound.h"
#include "desktop/window/DesktopDevice.h"
#include "desktop/window/SystemClock.h"
#include "platform/services/Random.h"

namespace {

using Steady = std::chrono::steady_clock;

constexpr Steady::duration framePeriod = std::chrono::nanoseconds(1'000'000'000 / 60);

std::uint64_t FreshSeed(Device& device) {
    std::array<std::uint8_t, 8> bytes;
    device.RandomBytes(bytes);
    return std::bit_cast<std::uint64_t>(bytes);
}

}  // namespace

DesktopGame::DesktopGame() {
    ProvideServices();
    StartGame();
    renderer = std::make_unique<FrameRenderer>();
    window.Show();
}

void DesktopGame::ProvideServices() {
    Service<Log>().sink = PrintLogLine;
    engine.Provide<Screen>(std::make_shared<Screen>(window.Size()));
    engine.Provide<Clock>(std::make_shared<SystemClock>());
    Device& device = engine.Provide<Device>(std::make_shared<DesktopDevice>(window));
    // The device has to be there already, as the seed is drawn from its random bytes.
    engine.Provide<Random>(std::make_shared<Random>(FreshSeed(device)));
    engine.Provide<Capture>(std::make_shared<DesktopCapture>());
    ProvideCommonServices(engine, HostSettings::FromEnvironment());
    ProvideDesktopSound();
}

void DesktopGame::Run() {
    Steady::time_point last = Steady::now();
    // The events come first in each turn, so a quit ends the loop without another frame. A frame
    // that ends 40 ms after the last due time is due at once, not at 16.7 ms.
    for (Steady::time_point due = last; PumpEvents(); std::this_thread::sleep_until(due)) {
        const Steady::time_point now = Steady::now();
        // The exchange stores this frame's start and hands back the previous one's, so the sleep
        // counts as time passed.
        Frame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + framePeriod, Steady::now());
    }
    engine.Quit();
}

void DesktopGame::Frame(double seconds) {
    engine.Frame(seconds);
    if (const auto notice = Service<Notifications>().TakeDue()) window.ShowNotice(*notice);
    // An unseen window skips only the drawing; the engine has already moved on.
    if (window.IsSeen()) {
        renderer->Draw(0);
        window.Present();
    }
}

bool DesktopGame::PumpEvents() {
    bool goesOn = !WasQuitSignalled();
    SDL_PumpEvents();
    // Comes before the events are translated, since pointer positions are worked out from this
    // size.
    Service<Screen>() = window.Size();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) goesOn = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) window.ClearNotice();
        events.Translate(event, window.PixelsPerPoint());
    }
    return goesOn;
}
