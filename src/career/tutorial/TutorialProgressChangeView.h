#pragma once

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

/// Keeps objects hidden until the tutorial has gone past a step.
class TutorialProgressChangeView : public Component {
public:
    std::vector<Ref<SceneObject>> targetList;
    /// The targets are active exactly while `tutorialProgress` is above this.
    int higherTutorialProgress = 0;
    /// A note for the authors.
    std::string infoText;

private:
    void Start() override;
};
