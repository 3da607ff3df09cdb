/*
 * Sorts the running cameras, draws each one through the shared `views`, and copies finished
 * targets over the window. `Draw` fills the window and `Read` hands back one target's pixels. Both
 * rebuild `cameras` first, and `StandsForWindow` searches that same list, so it must be current
 * before a target is judged.
 */
#include "desktop/scene3d/SceneRenderer.h"

#include <algorithm>

namespace {

// Made at the first use and kept in the target, so a size changed afterwards would not reach it
// from here.
const Framebuffer& FramebufferOf(const RenderTarget& target) {
    if (!target.gpu) target.gpu = std::make_shared<Framebuffer>(target.width, target.height, target.pointFiltered);
    return static_cast<const Framebuffer&>(*target.gpu);
}

void Copy(const RenderTarget& source, GLuint window, int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(source).Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window);
    glBlitFramebuffer(0, 0, source.width, source.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      source.pointFiltered ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

bool SceneRenderer::Draw(GLuint window, int width, int height) {
    FindCameras();
    bool covered = false;
    for (const Camera* camera : cameras) {
        // With a 1280x720 window, a 1280x720 target that some camera copies is bypassed and drawn
        // straight into the window; a 640x360 one is drawn by itself and stretched by its copy
        // step.
        if (camera->target && !StandsForWindow(*camera->target, width, height)) {
            // `views.Draw` clears first, so a camera that sees no layer would wipe the window. Its
            // copy steps still run.
            DrawInto(*camera->target, *camera);
        } else if (camera->cullingMask != LayerMask{}) {
            glBindFramebuffer(GL_FRAMEBUFFER, window);
            glViewport(0, 0, width, height);
            views.Draw(*camera, static_cast<float>(width) / height);
            covered = true;
        }
        for (const CopyStepPtr& step : camera->afterEverything) {
            if (!step->source || StandsForWindow(*step->source, width, height)) continue;
            Copy(*step->source, window, width, height);
            covered = true;
        }
    }
    return covered;
}

Bitmap SceneRenderer::Read(const RenderTarget& target) {
    FindCameras();
    for (const Camera* camera : cameras) {
        if (camera->target.get() == &target) DrawInto(target, *camera);
    }
    return FramebufferOf(target).Read();
}

void SceneRenderer::FindCameras() {
    // A scissor left on would clip the clears and the blits too.
    glDisable(GL_SCISSOR_TEST);
    cameras.clear();
    for (const Camera* camera : Camera::All()) {
        // `upper_bound` puts a camera behind those of equal order, so ties keep the sequence of
        // `Camera::All`.
        if (camera->IsRunning())
            cameras.insert(std::ranges::upper_bound(cameras, camera->order, {}, &Camera::order), camera);
    }
}

void SceneRenderer::DrawInto(const RenderTarget& target, const Camera& camera) {
    FramebufferOf(target).Bind();
    views.Draw(camera, static_cast<float>(target.width) / target.height);
}

bool SceneRenderer::StandsForWindow(const RenderTarget& target, int width, int height) const {
    const auto copiesIt = [&target](const CopyStepPtr& step) { return step->source.get() == &target; };
    return target.width == width && target.height == height && std::ranges::any_of(cameras, [&](const Camera* camera) {
               return std::ranges::any_of(camera->afterEverything, copiesIt);
           });
}
