#pragma once

#include <memory>

#include "desktop/gl/GlWindow.h"
#include "platform/services/Notifications.h"
#include "platform/services/Screen.h"

/// The portrait window that the player sees. It stays hidden until `Show`, so a start that fails flashes nothing.
class GameWindow {
public:
    static constexpr const char* title = "Glowreach Parade";

    GameWindow();

    SDL_Window* Handle() const { return window->Handle(); }
    void Show();
    /// False while minimised.
    bool IsSeen() const;
    /// In pixels.
    Screen Size() const;
    /// SDL places the mouse and the IME in points, which hold several pixels on a dense display.
    Vec2 PixelsPerPoint() const;
    void Present();
    /// Flashes the window and puts the notice in its title, until the player comes back to it.
    void ShowNotice(const Notifications::Notice& notice);
    void ClearNotice();

private:
    void FitDisplay();
    void SetIcon();

    std::unique_ptr<GlWindow> window;
};
