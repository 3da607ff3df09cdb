/*
 * Turns each SDL event into the input events that the game reads, and posts them to the input
 * service. Keys and text go out as repaired UTF-8, and pointers as screen pixels. Mouse positions
 * arrive in points and are scaled, while touches arrive as fractions of the window. The only state
 * is the table of fingers now down, which ties each touch to one number from press to release.
 */
#include "desktop/window/EventTranslator.h"

#include <algorithm>

#include "platform/services/Screen.h"
#include "platform/services/Services.h"
#include "platform/text/Utf8.h"

namespace {

using enum InputEvent::Type;

void Post(InputEvent event) {
    Service<Input>().Post(std::move(event));
}

void PostText(InputEvent::Type type, std::string_view text) {
    Post({.type = type, .text = utf8::Repaired(text)});
}

void PostPointer(InputEvent::Type type, int finger, Vec2 pixel) {
    Post({.type = type, .finger = finger, .point = Service<Screen>().Flipped(pixel)});
}

}  // namespace

void EventTranslator::Translate(const SDL_Event& event, Vec2 pixelsPerPoint) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: TranslateTouch(event.tfinger); break;
        case SDL_KEYDOWN: PostText(KeyDown, SDL_GetKeyName(event.key.keysym.sym)); break;
        case SDL_KEYUP: PostText(KeyUp, SDL_GetKeyName(event.key.keysym.sym)); break;
        case SDL_TEXTINPUT: PostText(Text, event.text.text); break;
        case SDL_TEXTEDITING: PostText(Composition, event.edit.text); break;
        case SDL_TEXTEDITING_EXT:
            PostText(Composition, event.editExt.text);
            // This event's text is a separate allocation that the receiver must free, unlike the
            // array inside a plain editing event. It is freed after posting, and so an event can't
            // be translated twice.
            SDL_free(event.editExt.text);
            break;
        // The game opens nothing that is dropped on it.
        case SDL_DROPFILE:
        case SDL_DROPTEXT: SDL_free(event.drop.file); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Post({FocusGained});
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Post({FocusLost});
            break;
        default: TranslateMouse(event, pixelsPerPoint);
    }
}

void EventTranslator::TranslateMouse(const SDL_Event& event, Vec2 pixelsPerPoint) {
    if (event.type == SDL_MOUSEMOTION) {
        // SDL counts Y downwards, so the sign is turned to make upward motion positive.
        Post({.type = MouseMotion, .amount = Vec2(event.motion.xrel, -event.motion.yrel) * pixelsPerPoint});
        PostPointer(PointerMove, 0, Vec2(event.motion.x, event.motion.y) * pixelsPerPoint);
    } else if (event.type == SDL_MOUSEWHEEL) {
        Post({.type = Wheel, .amount = Vec2(event.wheel.preciseX, event.wheel.preciseY)});
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
        // With two pixels to a point, a click at (100, 50) lands on pixel (200, 100).
        const Vec2 pixel = Vec2(event.button.x, event.button.y) * pixelsPerPoint;
        if (event.button.button == SDL_BUTTON_LEFT) PostPointer(isDown ? PointerDown : PointerUp, 0, pixel);
        // The right button is passed on as a key, and moves no pointer.
        if (event.button.button == SDL_BUTTON_RIGHT) PostText(isDown ? KeyDown : KeyUp, rightMouseKey);
    }
}

void EventTranslator::TranslateTouch(const SDL_TouchFingerEvent& touch) {
    const std::pair id(touch.touchId, touch.fingerId);
    // The free number is worked out before the insertion, and a finger already in the table keeps
    // the one it has.
    if (touch.type == SDL_FINGERDOWN) fingers.emplace(id, FreeFinger());
    const auto finger = fingers.find(id);
    // A motion or release whose press was never seen has no number, and is dropped.
    if (finger == fingers.end()) return;
    const auto type = touch.type == SDL_FINGERDOWN ? PointerDown : touch.type == SDL_FINGERUP ? PointerUp : PointerMove;
    // On a screen of 540 by 960, a touch at (0.5, 0.25) is pixel (270, 240).
    PostPointer(type, finger->second, Vec2(touch.x, touch.y) * Service<Screen>().Size());
    // Erased only after the release is posted with its number, which the next touch may then take.
    if (type == PointerUp) fingers.erase(finger);
}

int EventTranslator::FreeFinger() const {
    // Starts at 1, as the mouse is 0. With 1 and 3 held, the next touch gets 2.
    int number = 1;
    while (std::ranges::any_of(fingers, [number](const auto& finger) { return finger.second == number; })) ++number;
    return number;
}
