#pragma once

#include <string>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

/// What a pointer target hears of a finger.
struct PointerEvent {
    /// Pixels from the bottom left.
    Vec2 point{0};
    /// For a drag: the way since the last event, in UI units, Y up.
    Vec2 delta{0};
};

/// Makes a widget stop the pointer. Without one, a widget lets it through to whatever lies beneath.
class PointerTarget : public Component {
public:
    /// When off, it still stops the pointer but reports nothing.
    bool interactable = true;
    /// Takes the drags and the wheel that begin on it or on a target under it. A drag is not a click.
    bool takesDrags = false;
    /// A see-through area over the 3D view: the pointer counts as being over the world here.
    bool showsWorld = false;

    Subject<const PointerEvent&> pointerDown;
    /// Follows every `pointerDown`, wherever the finger lifts.
    Subject<const PointerEvent&> pointerUp;
    Subject<const PointerEvent&> dragged;
    Subject<> dragEnded;
    /// Notches, away from the player.
    Subject<float> scrolled;

    bool IsPressed() const { return fingers > 0; }

private:
    friend class Canvas;

    int fingers = 0;
};

/// A target that is clicked. While held it shrinks a little, and while not interactable it is drawn dimmed, with
/// everything under it.
class Button : public PointerTarget {
public:
    static constexpr std::string_view escapeKey = "Escape";

    Subject<> clicked;
    /// A key that clicks it while it can be pressed; the topmost button of that key wins.
    std::string key;
    bool showsPress = true;
    bool showsDisabled = true;
};
