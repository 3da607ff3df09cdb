#include "desktop/FrameRenderer.h"

#include "platform/services/Screen.h"
#include "platform/ui/Canvas.h"

namespace {

constexpr int framesToKeepCompiler = 300;

}  // namespace

FrameRenderer::FrameRenderer() : ui(Service<SystemFonts>()) {}

void FrameRenderer::Draw(GLuint framebuffer) {
    const Screen& screen = Service<Screen>();
    if (!scene.Draw(framebuffer, screen.width, screen.height)) {
        constexpr Color night = Color::Hex(0x1E1838);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glClearColor(night.r, night.g, night.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The scene is filled in, by the GPU or by other threads, while this one lays out the UI.
    glFlush();
    Service<Canvas>().Draw(list);
    ui.Draw(list, framebuffer, screen.Size(), Canvas::PixelsPerUnit());
    // The compiler's tables take megabytes, and a new shader is rare once a scene has been seen.
    if (++frames % framesToKeepCompiler == 0) glReleaseShaderCompiler();
}
