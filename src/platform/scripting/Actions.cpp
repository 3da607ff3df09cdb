/*
 * Gives three actions their work: two suspend the event while time passes or a character walks,
 * and one finishes instantly.
 */
#include "platform/scripting/Actions.h"

#include "platform/scene/SceneObject.h"
#include "platform/scripting/WalkingCharacter.h"

Routine WaitAction::Execute(Ref<SceneObject>, Actions, int) {
    co_await Wait::Seconds(seconds);
}

Routine WalkAction::Execute(Ref<SceneObject>, Actions, int) {
    if (!character || !destination) co_return;
    character->WalkTo(*destination, stopDistance);
    // The character is tested first, since it can go while the event waits.
    co_await Wait::Until([this] { return !character || !character->IsOnItsWay(); });
}

bool RemoveAction::InstantExecute(Ref<SceneObject>, Actions, int) {
    if (doomed) doomed->Destroy();
    return true;
}
