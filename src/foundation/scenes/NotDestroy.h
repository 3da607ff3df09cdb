#pragma once

#include "platform/scene/SceneObject.h"

/// Keeps its object through scene loads.
class NotDestroy : public Component {
    void Start() override { Object().KeepAcrossScenes(); }
};
