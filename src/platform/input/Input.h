#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/reactive/Subject.h"

/// The one form in which a host tells the game what the player did.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,        ///< `amount.y` notches, away from the player
        MouseMotion,  ///< `amount` pixels, Y up, also while the cursor is locked
        KeyDown,
        KeyUp,
        Text,
        Composition,  ///< what the IME shows before it is committed
        FocusGained,
        FocusLost,
    };

    Type type;
    /// The mouse is finger 0.
    int finger = 0;
    /// Pixels from the bottom left.
    Vec2 point{0};
    Vec2 amount{0};
    /// The text, or the key's name: "Escape", "W", "Left Shift", and `rightMouseKey`.
    std::string text;
};

inline constexpr std::string_view rightMouseKey = "Mouse Right";

/// Named actions and the pointer, as the game's rules read them.
class InputPlayer {
public:
    /// Where the pointer last was, in pixels from the bottom left.
    Vec2 pointer{0};
    /// Where it last was over the 3D view: controls don't move this.
    Vec2 worldPointer{0};
    /// Whether a mouse that isn't pressed moves `worldPointer`.
    bool worldPointerFollowsHover = true;

    /// Presses an action for this frame. Controls and key bindings call it from their input handlers.
    void Press(std::string_view action) { pressed.emplace(action); }
    bool WasPressed(std::string_view action) const { return pressed.contains(action); }

private:
    friend class Input;

    std::set<std::string, std::less<>> pressed;
};

/// Queues the host's events and delivers them at the start of the next frame.
class Input {
public:
    /// Every event of the frame, in order, after the state below has taken it in.
    Subject<const InputEvent&> events;

    Input();

    void Post(InputEvent event) { queue.push_back(std::move(event)); }

    /// The game has one player.
    InputPlayer& FirstPlayer() { return player; }
    /// None unless the name is "Player".
    InputPlayer* GetPlayer(std::string_view name) { return name == "Player" ? &player : nullptr; }

    bool IsKeyHeld(std::string_view key) const { return held.contains(key); }
    bool WasKeyPressed(std::string_view key) const { return pressed.contains(key); }
    /// Of this frame.
    float Wheel() const { return wheel; }
    /// Of this frame; from the moment that the right button went down, if it went down in this frame.
    Vec2 MouseMotion() const { return mouseMotion; }

private:
    void Deliver();
    void TakeIn(const InputEvent& event);

    InputPlayer player;
    std::vector<InputEvent> queue;
    std::set<std::string, std::less<>> held;
    std::set<std::string, std::less<>> pressed;
    float wheel = 0;
    Vec2 mouseMotion{0};
    Subscriptions subscriptions;
};
