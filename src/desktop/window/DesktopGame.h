#pragma once

#include "desktop/FrameRenderer.h"
#include "desktop/window/EventTranslator.h"
#include "desktop/window/GameWindow.h"
#include "platform/scene/Engine.h"

/// The game in its window, on the real clock.
class DesktopGame {
public:
    /// Throws a `std::runtime_error`, worded for the player, when the machine or the assets won't do.
    DesktopGame();

    /// Sixty frames a second, until the window is closed or the process is asked to end.
    void Run();
    /// Moves the game on by that long, and shows it.
    void Frame(double seconds);

private:
    void ProvideServices();
    /// False once it is time to quit.
    bool PumpEvents();

    /// Outlives the engine, whose textures and meshes hold things on the GPU.
    GameWindow window;
    Engine engine;
    EventTranslator events;
    std::unique_ptr<FrameRenderer> renderer;
};
