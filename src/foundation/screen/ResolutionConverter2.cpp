/*
 * Redirects the camera into a smaller frame buffer and copies that to the window after the camera
 * has drawn. `Apply` works out the size, then makes the buffer, sets it as the camera's target and
 * queues the copy, in that order, because the last two steps use the buffer just made. `Start` has
 * to find the camera before a resolution other than `None` is applied.
 */
#include "foundation/screen/ResolutionConverter2.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/services/Screen.h"

void ResolutionConverter2::Apply(Resolution resolution) {
    m_Resolution = resolution;
    if (resolution == Resolution::None) return;
    const Screen& screen = Service<Screen>();
    const glm::ivec2 most = GetResolutionSize(resolution);
    const glm::ivec2 size = FitScreenAspect(screen.width, screen.height, most.x, most.y);
    UpdateFrameBuffer(size.x, size.y, 24);
    UpdateCameraTarget();
    AddCommand();
}

glm::ivec2 ResolutionConverter2::GetResolutionSize(Resolution resolution) {
    const Screen& screen = Service<Screen>();
    if (resolution != Resolution::HD && resolution != Resolution::FULLHD) return {screen.width, screen.height};
    const glm::ivec2 wide = resolution == Resolution::HD ? glm::ivec2(1280, 720) : glm::ivec2(1920, 1080);
    // The limit is turned to match the screen: HD on a 1080 x 1920 screen is 720 x 1280.
    return screen.width < screen.height ? glm::ivec2(wide.y, wide.x) : wide;
}

glm::ivec2 ResolutionConverter2::FitScreenAspect(int width, int height, int maxWidth, int maxHeight) {
    // A screen within both limits keeps its own size; nothing is enlarged.
    if (width <= maxWidth && height <= maxHeight) return {width, height};
    const auto fit = [](int longer, int shorter, int most) {
        const int capped = std::min(longer, most);
        // A 2400 x 1080 screen under a limit of 1280 x 720 gives 1280 wide and 1080 / 2400 * 1280
        // = 576 high.
        return glm::ivec2(
            capped, std::lrint(static_cast<float>(shorter) / static_cast<float>(longer) * static_cast<float>(capped)));
    };
    if (width > height) return fit(width, height, maxWidth);
    const glm::ivec2 upright = fit(height, width, maxHeight);
    return {upright.y, upright.x};
}

void ResolutionConverter2::UpdateFrameBuffer(int width, int height, int depth, ColorFormat format) {
    m_FrameBuffer = std::make_shared<RenderTarget>(RenderTarget{width, height, depth, format});
}

void ResolutionConverter2::UpdateCameraTarget() {
    m_Camera->target = m_FrameBuffer;
}

void ResolutionConverter2::AddCommand() {
    // Drops the step of an earlier `Apply`, which would otherwise go on copying the old buffer as
    // well.
    RemoveCommand();
    m_CommandBuffer = std::make_shared<CopyStep>(CopyStep{"blit to Back buffer", m_FrameBuffer});
    m_Camera->afterEverything.push_back(m_CommandBuffer);
}

void ResolutionConverter2::RemoveCommand() {
    if (m_Camera) std::erase(m_Camera->afterEverything, m_CommandBuffer);
    m_CommandBuffer.reset();
}

void ResolutionConverter2::Start() {
    m_Camera = Object().Get<Camera>();
    Apply(m_Resolution);
}

void ResolutionConverter2::OnDestroy() {
    RemoveCommand();
    // Another target may have been set on the camera since; that one is left in place.
    if (m_Camera && m_Camera->target == m_FrameBuffer) m_Camera->target.reset();
}
