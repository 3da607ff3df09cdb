#pragma once

#include <memory>

#include "desktop/FrameRenderer.h"
#include "desktop/gl/Framebuffer.h"
#include "desktop/gl/GlWindow.h"

/// Draws the current engine's frames without a display.
class OffscreenView {
public:
    /// Draws a frame of the `Screen`'s size. The graphics driver may still be at work on it afterwards.
    const Framebuffer& Draw();

private:
    std::shared_ptr<GlWindow> context = GlWindow::Offscreen();
    FrameRenderer renderer;
    std::optional<Framebuffer> picture;
};
