#include "platform/scripting/Triggers.h"

#include "platform/scene/SceneObject.h"

namespace {

/// Leaving takes this much further than coming, so that pacing along the edge doesn't set the events off by turns.
constexpr float leeway = 0.4f;

}  // namespace

void ActivationTrigger::OnRunningChanged(bool running) {
    if (running) event->Execute(Object());
}

void NearnessTrigger::Start() {
    EveryFrame([this] {
        const float distance = glm::distance(visitor->Position(), Object().Position());
        if (isNear == (distance <= radius + (isNear ? leeway : 0))) return;
        isNear = !isNear;
        (isNear ? onEnter : onExit)->Execute(visitor);
    });
}
