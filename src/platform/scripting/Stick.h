#pragma once

#include "platform/ui/Button.h"

/// An on-screen stick on a round widget. Four keys push it too, while nothing covers it.
class Stick : public PointerTarget {
public:
    struct Keys {
        std::string up;
        std::string left;
        std::string down;
        std::string right;
    };

    /// Follows the push.
    Ref<SceneObject> knob;
    Keys keys;

    /// The push, Y up, no longer than 1.
    Vec2 Value() const { return value; }

private:
    void Start() override;
    void OnRunningChanged(bool) override { value = Vec2(0); }
    void Refresh();
    Vec2 FingerPush() const;
    Vec2 KeyPush() const;

    Vec2 finger{0};
    Vec2 value{0};
};
