/*
 * Converts between world, view and screen. `HalfSize`, half of what is visible at a given
 * distance, underlies the projection and both point conversions, so picking agrees with drawing.
 * The z of a screen point is its depth in front of the camera.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/SceneObject.h"
#include "platform/services/Screen.h"

namespace {

Vec2 ScreenSize() {
    // At least one pixel each way, so that dividing by the size or the aspect stays finite.
    return glm::max(Service<Screen>().Size(), Vec2(1));
}

}  // namespace

Camera* Camera::Main() {
    const auto found =
        std::ranges::find_if(All(), [](Camera* camera) { return camera->isMain && camera->IsRunning(); });
    return found == All().end() ? nullptr : *found;
}

Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
}

Mat4 Camera::Projection(float aspect) const {
    const Vec2 half = HalfSize(aspect, nearClip);
    return orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Going from the near to the far plane suits both projections: in an orthographic view the two
    // points differ only in depth, which makes all rays parallel.
    const Vec3 origin = ScreenToWorldPoint({point, nearClip});
    return {origin, glm::normalize(ScreenToWorldPoint({point, farClip}) - origin)};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Vec2 size = ScreenSize();
    const Vec2 across = (Vec2(point) / size * 2.f - 1.f) * HalfSize(size.x / size.y, point.z);
    return Object().Position() + Object().Rotation() * Vec3(across, -point.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 size = ScreenSize();
    const Vec3 seen = ViewMatrix() * Vec4(world, 1);
    // A point in the camera's own plane would divide by zero in perspective. The returned depth is
    // still 0.
    const float distance = seen.z == 0 ? nearClip : -seen.z;
    return {(Vec2(seen) / HalfSize(size.x / size.y, distance) + 1.f) * 0.5f * size, -seen.z};
}

Vec2 Camera::HalfSize(float aspect, float distance) const {
    // In perspective, a screen narrower than `designAspect` sees more height: at half that aspect
    // the height doubles, which keeps the visible width.
    const float height =
        orthographic ? orthographicSize
                     : distance * std::tan(glm::radians(fieldOfView) / 2) * std::max(1.f, designAspect / aspect);
    return {height * aspect, height};
}
