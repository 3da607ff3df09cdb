#pragma once

#include <memory>

struct SDL_Window;

/// An SDL window whose OpenGL ES 3 context is current on the thread that made it. Whatever holds something on the GPU,
/// an engine included, must end before it does.
class GlWindow {
public:
    /// The game's window, still hidden. Throws `HostError` when there is no display or no OpenGL.
    static std::unique_ptr<GlWindow> OnDisplay(const char* title, int width, int height);
    /// A context that needs no display, for drawing into framebuffers. All who hold one at a time hold the same.
    static std::shared_ptr<GlWindow> Offscreen();

    SDL_Window* Handle() const { return window.get(); }

private:
    struct Video {
        Video();
        ~Video();
    };

    GlWindow() = default;
    void Open(const char* title, int width, int height);

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, nullptr};
};
