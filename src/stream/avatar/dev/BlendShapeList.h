#pragma once

#include "platform/scene/Component.h"

class SkinnedMeshRenderer;

/// An aid for setting up a model.
class BlendShapeList : public Component {
public:
    Ref<SkinnedMeshRenderer> skin;

    /// Logs the names of the skin's blend shapes on one line, quoted and ready to paste into a list.
    void Create() const;
};
