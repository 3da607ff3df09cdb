#pragma once

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Kardoset {

/// The ray with which a tool reaches into the room: straight ahead, or through the pointer.
inline Ray ToolRay(const Camera& cam, const InputPlayer& player, bool inScreenCenter) {
    return inScreenCenter ? Ray{cam.Object().Position(), cam.Object().Forward()}
                          : cam.ScreenPointToRay(player.worldPointer);
}

}  // namespace Kardoset
