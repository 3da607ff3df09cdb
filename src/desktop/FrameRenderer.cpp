#include "desktop/FrameRenderer.h"

#include "platform/services/Screen.h"
#include "platform/ui/Canvas.h"

FrameRenderer::FrameRenderer() : ui(Service<SystemFonts>()) {}

void FrameRenderer::Draw(GLuint framebuffer) {
    const Screen& screen = Service<Screen>();
    if (!scene.Draw(framebuffer, screen.width, screen.height)) {
        constexpr Color night = Color::Hex(0x1E1838);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glClearColor(night.r, night.g, night.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    Service<Canvas>().Draw(list);
    ui.Draw(list, framebuffer, screen.Size(), Canvas::PixelsPerUnit());
}
