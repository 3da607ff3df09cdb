/*
 * Lowers the render resolution on Android, at start and on `ChangeSize`; other platforms are left
 * alone.
 */
#include "foundation/screen/ScreenRate.h"

#include <algorithm>

#include "platform/services/Device.h"
#include "platform/services/Screen.h"

namespace {

constexpr float tallestScreen = 1136;

bool IsAndroid() {
    return Service<Device>().GetPlatform() == Platform::Android;
}

void CapHeight() {
    const Vec2 size = Service<Screen>().Size();
    // Both sides share one factor, which keeps the proportions, and the limit of 1 prevents
    // enlarging: 1080 x 2272 becomes 540 x 1136.
    const float scale = std::min(tallestScreen / size.y, 1.f);
    Service<Device>().SetResolution(static_cast<int>(size.x * scale), static_cast<int>(size.y * scale), true);
}

}  // namespace

void ScreenRate::ChangeSize(int w, int h) {
    if (!IsAndroid()) return;
    screenWidth = w;
    screenHeight = h;
    CapHeight();
}

void ScreenRate::Start() {
    if (IsAndroid()) CapHeight();
}
