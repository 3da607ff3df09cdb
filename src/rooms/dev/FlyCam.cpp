/*
 * Flies the object by keyboard and wheel, and turns it with the mouse while the right button is
 * held. Each frame moves first and then looks, so a turn affects the direction of flight from the
 * next frame on.
 */
#include "rooms/dev/FlyCam.h"

#include <utility>

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Device.h"

namespace {

/// The sensitivities count a pixel of mouse motion, or a notch of the wheel, as this much.
constexpr float axisStep = 0.1f;

float Held(std::string_view key, std::string_view otherKey = {}) {
    const Input& input = Service<Input>();
    return input.IsKeyHeld(key) || input.IsKeyHeld(otherKey) ? 1 : 0;
}

}  // namespace

void FlyCam::Start() {
    EveryFrame([this] {
        Fly();
        Look();
    });
}

void FlyCam::OnRunningChanged(bool running) {
    if (!running) StopLooking();
}

void FlyCam::Fly() {
    SceneObject& object = Object();
    const bool fast = Held("Left Shift", "Right Shift") > 0;
    // Opposite keys cancel out, as each pair is a difference of 0 or 1.
    const Vec3 way = object.Right() * (Held("D", "Right") - Held("A", "Left")) +
                     object.Forward() * (Held("W", "Up") - Held("S", "Down")) + object.Up() * (Held("Q") - Held("E")) +
                     upAxis * (Held("R", "PageUp") - Held("F", "PageDown"));
    const float zoom = Service<Input>().Wheel() * axisStep * (fast ? fastZoomSensitivity : zoomSensitivity);
    // Key movement is a speed and is scaled by the frame time; the wheel's zoom is already a
    // distance for this frame.
    object.SetPosition(object.Position() + way * (fast ? fastMovementSpeed : movementSpeed) * DeltaTime() +
                       object.Forward() * zoom);
}

void FlyCam::Look() {
    const Input& input = Service<Input>();
    if (looking) {
        // For example, 20 pixels at a sensitivity of 3 turn by 20 * 0.1 * 3 = 6.
        const Vec2 turn = input.MouseMotion() * axisStep * freeLookSensitivity;
        const Vec3 angles = ToEuler(Object().localRotation);
        // In our right-handed space a growing pitch looks up and a growing yaw to the left.
        Object().localRotation = FromEuler({angles.x + turn.y, angles.y - turn.x, 0});
    }
    const bool isButtonHeld = input.IsKeyHeld(rightMouseKey);
    // Acts only when the button changes, so looking that was stopped elsewhere stays off until the
    // next press.
    if (std::exchange(wasButtonHeld, isButtonHeld) != isButtonHeld) SetLooking(isButtonHeld);
}

void FlyCam::SetLooking(bool value) {
    looking = value;
    Service<Device>().LockCursor(value);
}
