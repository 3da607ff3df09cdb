#include "desktop/gl/GlWindow.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include "desktop/HostError.h"

namespace {

[[noreturn]] void Fail(std::string_view problem) {
    throw HostError(fmt::format("{} ({})", problem, SDL_GetError()));
}

/// A software renderer takes and frees megabytes in every frame. Handed back to the system each time, they cost some
/// five hundred page faults a frame to get again. Larger blocks, such as music is mixed in, do go back.
void KeepFreedMemory() {
    constexpr int megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 8 * megabyte);
    mallopt(M_MMAP_THRESHOLD, megabyte);
    // With one heap for all threads, what a painter or the synthesiser has freed serves the others too.
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace

GlWindow::Video::Video() {
    // Each program decides for itself what a signal means.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // EGL reports a failure, where GLX ends the process.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<GlWindow> GlWindow::OnDisplay(const char* title, int width, int height) {
    std::unique_ptr<GlWindow> made(new GlWindow);
    // Without a display SDL falls back to a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw HostError("there is no display to open a window on");
    }
    made->Open(title, width, height);
    return made;
}

std::shared_ptr<GlWindow> GlWindow::Offscreen() {
    // A thread has one current context, however many engines it runs.
    static thread_local std::weak_ptr<GlWindow> current;
    if (auto shared = current.lock()) return shared;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    std::shared_ptr<GlWindow> made(new GlWindow);
    made->Open("", 1, 1);
    current = made;
    return made;
}

void GlWindow::Open(const char* title, int width, int height) {
    KeepFreedMemory();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    constexpr Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = {SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags),
              SDL_DestroyWindow};
    if (window) context = {SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext};
    if (!context) Fail("OpenGL ES 3 is not available");
}
