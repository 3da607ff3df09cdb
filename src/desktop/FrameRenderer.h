#pragma once

#include "desktop/scene3d/SceneRenderer.h"
#include "desktop/ui/UiRenderer.h"

/// Draws one whole frame of the current engine, the same way for the window, the driver and the benchmark. It needs a
/// current OpenGL context for as long as it lives.
class FrameRenderer {
public:
    FrameRenderer();

    /// `framebuffer` has the size of the `Screen`; 0 is the window's own.
    void Draw(GLuint framebuffer);

private:
    SceneRenderer scene;
    UiRenderer ui;
    DrawList list;
    std::int64_t frames = 0;
};
