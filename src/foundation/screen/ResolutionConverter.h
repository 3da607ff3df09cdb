#pragma once

#include "foundation/screen/ScaledCamera.h"
#include "platform/services/Screen.h"

/// Draws its camera's view at a fraction of the window's size. The quality option writes the weight, which takes
/// effect in the next frame.
class ResolutionConverter : public ScaledCamera {
public:
    float resolutionWeight = 1;

private:
    float& Weight() override { return resolutionWeight; }
    Vec2 BaseSize() const override { return Service<Screen>().Size(); }
};
