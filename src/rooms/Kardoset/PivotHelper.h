#pragma once

#include "platform/scene/Scene.h"

namespace Kardoset {

/// Marks the temporary parent that gives a ghost a pivot at its bottom centre.
class PivotHelper : public Component {
public:
    /// Frees the ghost where it stands and returns it. The parent goes shortly afterwards.
    SceneObject& DeletePivot() {
        SceneObject& ghost = *Object().Children().front();
        ghost.SetParent(Service<Scene>().Root(), true);
        Object().DestroyAfter(0.1);
        return ghost;
    }
};

}  // namespace Kardoset
