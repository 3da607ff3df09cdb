#pragma once

#include "platform/scripting/ActionList.h"

class WalkingCharacter;

/// Holds the event up for a while.
class WaitAction : public ScriptAction {
public:
    explicit WaitAction(float seconds) : seconds(seconds) {}

    Routine Execute(Ref<SceneObject>, Actions, int) override;

    /// Of game time.
    const float seconds;
};

/// Walks a character until it is within `stopDistance` of the destination.
class WalkAction : public ScriptAction {
public:
    WalkAction(Ref<WalkingCharacter> character, Ref<SceneObject> destination, float stopDistance)
        : character(std::move(character)), destination(std::move(destination)), stopDistance(stopDistance) {}

    Routine Execute(Ref<SceneObject>, Actions, int) override;

    const Ref<WalkingCharacter> character;
    const Ref<SceneObject> destination;
    const float stopDistance;
};

/// Destroys an object, at the end of the frame, and lets the event go on at once.
class RemoveAction : public ScriptAction {
public:
    explicit RemoveAction(Ref<SceneObject> doomed) : doomed(std::move(doomed)) {}

    bool InstantExecute(Ref<SceneObject>, Actions, int) override;

    const Ref<SceneObject> doomed;
};
