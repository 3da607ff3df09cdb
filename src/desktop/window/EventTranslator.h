#pragma once

#include <SDL_events.h>

#include <map>
#include <utility>

#include "platform/input/Input.h"

/// Posts SDL's events to the current engine's input. The left mouse button is finger 0, and each touch takes the lowest
/// free number after it.
class EventTranslator {
public:
    /// Takes over the text that an event owns.
    void Translate(const SDL_Event& event, Vec2 pixelsPerPoint);

private:
    void TranslateMouse(const SDL_Event& event, Vec2 pixelsPerPoint);
    void TranslateTouch(const SDL_TouchFingerEvent& touch);
    int FreeFinger() const;

    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
};
