/*
 * Plays a list of actions as one coroutine: each may finish at once, and otherwise its routine is
 * stepped until it ends, before the next begins.
 */
#include "platform/scripting/ActionList.h"

namespace {

Routine Perform(std::vector<Ref<ScriptAction>> actions, Ref<SceneObject> target) {
    for (int index = 0; index < std::ssize(actions); ++index) {
        const Ref<ScriptAction>& action = actions[index];
        if (!action || action->InstantExecute(target, actions, index)) continue;
        Routine steps = action->Execute(target, actions, index);
        // An action destroyed midway ends its own wait, so the rest of the list still runs.
        co_await Wait::Until([&] { return !action || steps.Step(); });
    }
}

}  // namespace

bool ScriptAction::InstantExecute(Ref<SceneObject>, Actions, int) {
    return false;
}

Routine ScriptAction::Execute(Ref<SceneObject>, Actions, int) {
    co_return;
}

void ActionList::Execute(Ref<SceneObject> target) {
    if (!running.IsActive()) running = Run(Perform(actions, std::move(target)));
}
