#pragma once

#include "foundation/screen/ScaledCamera.h"

/// Draws its camera's view at a fraction of a fixed size, whatever the window's.
class LowResolutionCamera : public ScaledCamera {
public:
    static constexpr Vec2 RESOLUTION{1080, 1920};

private:
    float& Weight() override { return _resolutionWeight; }
    Vec2 BaseSize() const override { return RESOLUTION; }

    float _resolutionWeight = 1;
};
