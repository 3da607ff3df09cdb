#pragma once

#include <vector>

#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/SceneObject.h"

/// Reuses short-lived objects such as floating numbers and particle bursts. They end with their scene like any other.
class ObjectPool {
public:
    /// An active instance: a returned one as it was left, else a new one at the top level.
    SceneObject& Take(const ObjectTemplate& source);
    /// Deactivates the object and kills its tweens. Returning it twice does nothing.
    void Return(SceneObject& object);
    void ReturnAll();

private:
    struct Entry {
        ObjectTemplate source;
        Ref<SceneObject> object;
        bool taken = true;
    };

    std::vector<Entry> entries;
};
