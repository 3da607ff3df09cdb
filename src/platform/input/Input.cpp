/*
 * Turns the events that the host has queued into state that can be polled, once a frame in the
 * Input phase. What lasts a single frame is wiped first; then each event changes the state before
 * it is published, so a listener reads state that already includes its event.
 */
#include "platform/input/Input.h"

#include <utility>

#include "platform/reactive/FrameLoop.h"
#include "platform/scene/Engine.h"

Input::Input() {
    subscriptions.Add(Service<FrameLoop>().On(Phase::Input).Subscribe([this] { Deliver(); }));
}

void Input::Deliver() {
    player.pressed.clear();
    pressed.clear();
    wheel = 0;
    mouseMotion = Vec2(0);
    // Takes the whole queue away first, so an event posted by a listener waits for the next
    // delivery and doesn't grow the vector being walked.
    for (const InputEvent& event : std::exchange(queue, {})) {
        TakeIn(event);
        events.Publish(event);
    }
}

void Input::TakeIn(const InputEvent& event) {
    using enum InputEvent::Type;
    switch (event.type) {
        case PointerDown:
        case PointerMove:
        case PointerUp: player.pointer = event.point; break;
        case Wheel: wheel += event.amount.y; break;
        case MouseMotion: mouseMotion += event.amount; break;
        case KeyDown:
            // The way to the spot where the button is pressed is no part of the drag that it starts.
            if (event.text == rightMouseKey) mouseMotion = Vec2(0);
            // A repeated KeyDown finds the key already in `held` and doesn't count as a new press.
            if (held.insert(event.text).second) pressed.insert(event.text);
            break;
        case KeyUp: held.erase(event.text); break;
        case FocusGained: Service<Application>().SetFocus(true); break;
        case FocusLost:
            held.clear();
            Service<Application>().SetFocus(false);
            break;
        case Text:
        case Composition: break;
    }
}
