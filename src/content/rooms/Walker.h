#pragma once

#include "content/rooms/RoomLayout.h"
#include "platform/scripting/WalkControls.h"
#include "platform/ui/Box.h"
#include "stream/avatar/CharacterChangeModel.h"

class Camera;

/// A character of the default look who can be sent around the room. Its animator and its `WalkingCharacter` are on the
/// object of the returned component.
CharacterChangeModel& AddRoomCharacter(SceneObject& parent, std::string name, const room::Pose& pose);

/// The player on foot.
struct Walker {
    CharacterChangeModel& avatar;
    Camera& camera;
    WalkControls& controls;
};

/// The player's character "playerObject", the main camera "mainCam" that follows it, a stick in the lower left corner,
/// `stickMargin` above the bottom, and an area behind all controls that turns the camera.
Walker AddWalker(SceneObject& parent, const room::Pose& start, float stickMargin);

inline constexpr float stickSize = 196;
/// A stick on a round base, with arrows around it and `icon` on its knob.
Stick& AddStick(SceneObject& parent, std::string name, Box box, std::string_view icon, Stick::Keys keys);
