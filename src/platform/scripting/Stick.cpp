/*
 * Turns a finger or four keys into one push every frame. Pointer events only record where the
 * finger is; the refresh then picks the source, applies the dead zone and the cap, and moves the
 * knob.
 */
#include "platform/scripting/Stick.h"

#include "platform/services/Screen.h"
#include "platform/ui/Canvas.h"

namespace {

/// As shares of the widget's width.
constexpr float fullPush = 0.36f;
constexpr float knobTravel = 0.28f;
constexpr float deadZone = 0.15f;

}  // namespace

void Stick::Start() {
    takesDrags = true;
    const auto follow = [this](const PointerEvent& event) { finger = event.point; };
    Subscribe(pointerDown, follow);
    Subscribe(dragged, follow);
    EveryFrame([this] { Refresh(); });
}

void Stick::Refresh() {
    const Vec2 push = IsPressed() ? FingerPush() : KeyPush();
    const float length = glm::length(push);
    // Right and up together give (1, 1), of length 1.41, which is cut to 1; a push of 0.1 counts
    // as none.
    value = length < deadZone ? Vec2(0) : push / std::max(length, 1.f);
    knob->localPosition = Vec3(value * Object().Get<Widget>()->Size().x * knobTravel, 0);
}

Vec2 Stick::FingerPush() const {
    const Rect rect = Object().Get<Widget>()->WindowRect();
    // On a widget 100 wide, a finger 18 from the centre is a push of 0.5.
    return (finger - Service<Screen>().Flipped(rect.Centre())) / (rect.Size().x * fullPush);
}

Vec2 Stick::KeyPush() const {
    const Input& input = Service<Input>();
    const Vec2 push(input.IsKeyHeld(keys.right) - input.IsKeyHeld(keys.left),
                    input.IsKeyHeld(keys.up) - input.IsKeyHeld(keys.down));
    return push != Vec2(0) && Service<Canvas>().IsPressable(*Object().Get<Widget>()) ? push : Vec2(0);
}
