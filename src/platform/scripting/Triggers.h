#pragma once

#include "platform/scripting/ActionList.h"

/// Runs its event whenever its object is activated.
class ActivationTrigger : public Component {
public:
    Ref<ActionList> event;

private:
    void OnRunningChanged(bool running) override;
};

/// Runs one event when the visitor comes within `radius` of its object, and another when the visitor leaves again.
class NearnessTrigger : public Component {
public:
    Ref<SceneObject> visitor;
    float radius = 1;
    Ref<ActionList> onEnter;
    Ref<ActionList> onExit;

private:
    void Start() override;

    bool isNear = false;
};
