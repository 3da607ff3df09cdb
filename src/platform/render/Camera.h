#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Geometry.h"
#include "platform/render/RenderTarget.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/Listed.h"

/// Looks along its object's forward axis while it is running. Screen points are the window's pixels from the bottom
/// left, whatever the size of the target.
class Camera : public Listed<Camera> {
public:
    /// In a window narrower than this the view grows taller, so that nothing is lost at the sides.
    static constexpr float designAspect = 9.f / 16;

    /// From top to bottom, in degrees.
    float fieldOfView = 52;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearClip = 0.1f;
    float farClip = 40;

    bool isMain = false;
    /// Lower is drawn earlier.
    int order = 0;
    Color background = Color::Hex(0x1E1838);
    /// The layers that it draws. With none it doesn't clear either, and only runs its copy steps.
    LayerMask cullingMask = LayerMask::All();
    /// Layers that never hide what lies on the others, however near they are.
    LayerMask backdropMask;

    /// None for the window.
    RenderTargetPtr target;
    std::vector<CopyStepPtr> afterEverything;

    /// The first camera marked `isMain` on an active object.
    static Camera* Main();

    Mat4 ViewMatrix() const;
    /// For a picture whose width over height is `aspect`.
    Mat4 Projection(float aspect) const;

    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    /// z is the distance in front of the camera, in both directions.
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

private:
    /// Half the width and height of the view at that distance.
    Vec2 HalfSize(float aspect, float distance) const;
};
