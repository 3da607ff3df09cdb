#pragma once

#include <vector>

#include "desktop/gl/Framebuffer.h"
#include "desktop/scene3d/ViewRenderer.h"

/// Draws the 3D scene: each running camera in its order, into its target or the window, and then its copy steps.
class SceneRenderer {
public:
    /// False when no camera covered the window, as on a scene of UI alone.
    bool Draw(GLuint window, int width, int height);
    /// True at the call that compiled the last of the usual shaders.
    bool Rehearse() { return views.Rehearse(); }
    Bitmap Read(const RenderTarget& target);

private:
    void FindCameras();
    void DrawInto(const RenderTarget& target, const Camera& camera);
    /// Whether the target would only be copied over a window of its own size, so that drawing there saves the copy.
    bool StandsForWindow(const RenderTarget& target, int width, int height) const;

    ViewRenderer views;
    std::vector<const Camera*> cameras;
};
