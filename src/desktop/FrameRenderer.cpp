#include "desktop/FrameRenderer.h"

#include <malloc.h>

#include "platform/services/Screen.h"
#include "platform/ui/Canvas.h"

namespace {

constexpr int framesBetweenTidying = 120;

/// The compiler's tables take megabytes, and a new shader is rare; painting leaves holes in the heap.
void GiveBackMemory() {
    glReleaseShaderCompiler();
    malloc_trim(0);
}

}  // namespace

FrameRenderer::FrameRenderer() : ui(Service<SystemFonts>()) {}

void FrameRenderer::Draw(GLuint framebuffer) {
    const Screen& screen = Service<Screen>();
    if (!scene.Draw(framebuffer, screen.width, screen.height)) {
        constexpr Color night = Color::Hex(0x1E1838);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glClearColor(night.r, night.g, night.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // The title has time to spare once it is up, and the first 3D frame has none. The compiler's megabytes, and
        // whatever the start-up left free, go back as soon as the last shader is compiled, not frames later.
        if (frames > 0 && scene.Rehearse()) GiveBackMemory();
    }
    // The scene is filled in, by the GPU or by other threads, while this one lays out the UI.
    glFlush();
    Service<Canvas>().Draw(list);
    ui.Draw(list, framebuffer, screen.Size(), Canvas::PixelsPerUnit());
    if (++frames % framesBetweenTidying == 0) GiveBackMemory();
}
