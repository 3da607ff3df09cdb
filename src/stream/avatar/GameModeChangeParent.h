#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"
#include "stream/GameMode.h"

/// Where an object belongs in one mode of the stream.
struct ModeTransformData {
    GAME_MODE mode = GAME_MODE::NOMAL;
    Ref<SceneObject> rootTarget;
};

/// Moves its object to the anchor of the stream's mode, one frame after each change.
class GameModeChangeParent : public Component {
public:
    /// A mode without an entry leaves the object where it is.
    std::vector<ModeTransformData> data;
    bool isInit = false;

    /// Starts following the mode. A second call does nothing.
    void Init();

private:
    void MoveTo(GAME_MODE mode);
};
