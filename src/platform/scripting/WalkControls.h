#pragma once

#include "platform/scripting/FollowCamera.h"
#include "platform/scripting/Stick.h"
#include "platform/scripting/WalkingCharacter.h"

/// Hands the player's input to a walking character and the camera that follows it. A stick walks; a drag over the
/// view, a second stick or the right mouse button turns the camera; the wheel zooms.
class WalkControls : public Component {
public:
    Ref<WalkingCharacter> character;
    Ref<FollowCamera> camera;
    Ref<Stick> walkStick;
    /// Optional.
    Ref<Stick> lookStick;
    Ref<PointerTarget> viewArea;
    /// Off while a drag over the view means something else.
    bool dragTurnsCamera = true;

private:
    void Start() override;
    void Apply();
};
