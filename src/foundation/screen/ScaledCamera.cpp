/*
 * Renders the camera into a scaled-down target and shows it through a sub-camera's copy step.
 * `SetResolution` rebuilds the target, and a check in each frame calls it again once the weight or
 * the base size differs from the values last used.
 */
#include "foundation/screen/ScaledCamera.h"

#include "platform/scene/SceneObject.h"

void ScaledCamera::SetResolution(float resolutionWeight) {
    Weight() = _currentResolutionWeight = resolutionWeight;
    currentBaseSize = BaseSize();
    // Fractions are cut off, and a side is at least 1 pixel: 1080 x 1920 at 0.5 gives 540 x 960.
    const glm::ivec2 size = glm::max(glm::ivec2(currentBaseSize * resolutionWeight), 1);

    Release();
    if (!_camera) _camera = Object().Get<Camera>();
    _renderTexture =
        std::make_shared<RenderTarget>(RenderTarget{.width = size.x, .height = size.y, .pointFiltered = true});
    _camera->target = _renderTexture;

    if (!_subCamera) MakeSubCamera();
    _subCamera->afterEverything.push_back(std::make_shared<CopyStep>(CopyStep{.source = _renderTexture}));
}

void ScaledCamera::Start() {
    SetResolution(Weight());
    EveryFrame([this] {
        if (Weight() != _currentResolutionWeight || BaseSize() != currentBaseSize) SetResolution(Weight());
    });
}

void ScaledCamera::Release() {
    if (_camera && _camera->target == _renderTexture) _camera->target.reset();
    if (_subCamera) _subCamera->afterEverything.clear();
    _renderTexture.reset();
}

void ScaledCamera::MakeSubCamera() {
    _subCamera = Object().AddChild("SubCamera").Add<Camera>();
    // An empty mask keeps it from drawing scene objects, so it only carries the copy step.
    _subCamera->cullingMask = {};
    _subCamera->order = _camera->order;
}
