#pragma once

#include <span>

#include "platform/reactive/Routine.h"
#include "platform/scene/Component.h"

/// One step of a scripted event. It either finishes at once or is stepped over frames. `target` is the object that set
/// the event off, if any, and the action stands at `index` among `actions`.
class ScriptAction : public Component {
public:
    using Actions = std::span<const Ref<ScriptAction>>;

    /// True if the action has finished; otherwise `Execute` follows.
    virtual bool InstantExecute(Ref<SceneObject> target, Actions actions, int index);
    virtual Routine Execute(Ref<SceneObject> target, Actions actions, int index);
};

/// A scripted event: its actions run one after another.
class ActionList : public Component {
public:
    std::vector<Ref<ScriptAction>> actions;

    /// Runs the actions as they are now, unless an earlier run is still going.
    void Execute(Ref<SceneObject> target);

private:
    Subscription running;
};
