#include "desktop/window/GameWindow.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "desktop/Environment.h"
#include "desktop/window/WindowIcon.h"

namespace {

constexpr Screen usualSize{540, 960};
constexpr Screen smallestSize{180, 320};
/// Leaves room for the title bar.
constexpr float shareOfDisplay = 0.92f;

/// Shuts standard error for as long as it lives, unless the log is asked for. The display and graphics libraries
/// complain there of each thing that they try, which would bury the one line that says what is wrong.
class QuietLibraries {
public:
    QuietLibraries() {
        if (IsLogWanted()) return;
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;
    ~QuietLibraries() {
        dup2(errors, STDERR_FILENO);
        close(errors);
    }

private:
    const int errors = dup(STDERR_FILENO);
};

std::unique_ptr<GlWindow> Open() {
    // A finger is not also a mouse, nor the mouse a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // An idle game stays open for hours beside other windows.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const QuietLibraries quiet;
    return GlWindow::OnDisplay(GameWindow::title, usualSize.width, usualSize.height);
}

}  // namespace

GameWindow::GameWindow() : window(Open()) {
    SDL_SetWindowMinimumSize(Handle(), smallestSize.width, smallestSize.height);
    FitDisplay();
    SetIcon();
    SDL_GL_SetSwapInterval(1);
    // Until a text field asks for it, so that the IME doesn't swallow the keys for walking.
    SDL_StopTextInput();
}

void GameWindow::Show() {
    SDL_ShowWindow(Handle());
}

bool GameWindow::IsSeen() const {
    return !(SDL_GetWindowFlags(Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

Screen GameWindow::Size() const {
    Screen size;
    SDL_GL_GetDrawableSize(Handle(), &size.width, &size.height);
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

Vec2 GameWindow::PixelsPerPoint() const {
    Screen points;
    SDL_GetWindowSize(Handle(), &points.width, &points.height);
    return Size().Size() / glm::max(points.Size(), Vec2(1));
}

void GameWindow::Present() {
    SDL_GL_SwapWindow(Handle());
}

void GameWindow::ShowNotice(const Notifications::Notice& notice) {
    SDL_SetWindowTitle(Handle(),
                       fmt::format("({}) {}: {} - {}", notice.badgeCount, notice.title, notice.text, title).c_str());
    SDL_FlashWindow(Handle(), SDL_FLASH_UNTIL_FOCUSED);
}

void GameWindow::ClearNotice() {
    SDL_SetWindowTitle(Handle(), title);
}

void GameWindow::FitDisplay() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(Handle()), &room) != 0) return;
    const Vec2 fit = Vec2(room.w, room.h) * shareOfDisplay / usualSize.Size();
    const float largest = std::min(fit.x, fit.y);
    // X11 doesn't scale for a dense display; one with room for twice the size is taken to be dense.
    const glm::ivec2 size = usualSize.Size() * (largest < 1 ? largest : std::floor(largest));
    SDL_SetWindowSize(Handle(), size.x, size.y);
    SDL_SetWindowPosition(Handle(), room.x + (room.w - size.x) / 2, room.y + (room.h - size.y) / 2);
}

void GameWindow::SetIcon() {
    Bitmap icon = PaintWindowIcon();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32, 4 * icon.width,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface) SDL_SetWindowIcon(Handle(), surface.get());
}
