/*
 * Passes the walking stick on every frame, even at zero, because steering lasts until it is
 * replaced; drags and wheel steps act as they come.
 */
#include "platform/scripting/WalkControls.h"

#include "platform/ui/Canvas.h"

namespace {

constexpr Vec2 degreesPerUnit{0.22f, 0.14f};
constexpr Vec2 stickDegreesPerSecond{95, 60};

}  // namespace

void WalkControls::Start() {
    Subscribe(viewArea->dragged, [this](const PointerEvent& drag) {
        if (dragTurnsCamera) camera->Turn(drag.delta * degreesPerUnit);
    });
    Subscribe(viewArea->scrolled, [this](float notches) { camera->Zoom(notches); });
    EveryFrame([this] { Apply(); });
}

void WalkControls::Apply() {
    character->Steer(camera->GroundDirection(walkStick->Value()));
    // A stick gives a rate, so it is scaled by time, unlike a drag: held fully to one side for
    // half a second, it turns the view 47.5 degrees.
    if (lookStick) camera->Turn(lookStick->Value() * stickDegreesPerSecond * DeltaTime());
    if (const Input& input = Service<Input>(); input.IsKeyHeld(rightMouseKey)) {
        camera->Turn(input.MouseMotion() / Canvas::PixelsPerUnit() * degreesPerUnit);
    }
}
