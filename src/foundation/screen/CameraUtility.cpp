/*
 * Scales the camera's orthographic size once, at start, by the design's aspect ratio over the
 * screen's.
 */
#include "foundation/screen/CameraUtility.h"

#include "platform/services/Log.h"
#include "platform/services/Screen.h"

void CameraUtility::Start() {
    if (!targetCamera) targetCamera = Camera::Main();
    if (!targetCamera) return;
    const float designRatio = orientation == ORIENTATION::PORTRAIT ? fixWidth / fixHeight : fixHeight / fixWidth;
    const Vec2 screen = Service<Screen>().Size();
    // In portrait, 750 / 1134 is 0.661; on a 1080 x 2160 screen (0.5) a size of 5 becomes 6.61.
    targetCamera->orthographicSize *= designRatio / (screen.x / screen.y);
    Log::Debug("orthographicSize={}", targetCamera->orthographicSize);
}
