#pragma once

#include "platform/render/Camera.h"

/// Draws its object's camera into a frame buffer no larger than HD or full HD, in the window's proportions.
class ResolutionConverter2 : public Component {
public:
    enum class Resolution { None = 0, HD = 1, FULLHD = 2 };

    Resolution m_Resolution = Resolution::None;

    void Apply(Resolution resolution);
    /// Upright on an upright screen. For `None`, the screen's size.
    static glm::ivec2 GetResolutionSize(Resolution resolution);
    /// Caps the longer side and scales the other to match.
    static glm::ivec2 FitScreenAspect(int width, int height, int maxWidth, int maxHeight);

    void UpdateFrameBuffer(int width, int height, int depth, ColorFormat format = ColorFormat::Default);
    void UpdateCameraTarget();
    void AddCommand();
    void RemoveCommand();

private:
    void Start() override;
    void OnDestroy() override;

    Ref<Camera> m_Camera;
    RenderTargetPtr m_FrameBuffer;
    CopyStepPtr m_CommandBuffer;
};
