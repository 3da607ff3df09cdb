/*
 * Sets the pose after the object has its parent, because position and angles are meant in the
 * world, not relative to the parent.
 */
#include "content/rooms/RoomLayout.h"

#include "platform/scene/SceneObject.h"

namespace room {

SceneObject& AddSpot(SceneObject& parent, std::string name, const Pose& pose) {
    SceneObject& spot = parent.AddChild(std::move(name));
    spot.SetPosition(pose.position);
    spot.SetEulerAngles(pose.angles);
    return spot;
}

}  // namespace room
