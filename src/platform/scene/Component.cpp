/*
 * Ties a component to the scene and the frame loop. Changes of its state go to the `Scene`;
 * scheduling goes to the loop, and the resulting subscriptions are kept in two lists that the
 * scene cancels before it frees the component.
 */
#include "platform/scene/Component.h"

#include "platform/reactive/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    enabled = value;
    Service<Scene>().Refresh(*this);
}

bool Component::IsRunning() const {
    return enabled && object->IsActive();
}

void Component::Destroy() {
    Service<Scene>().Doom(*this);
}

Subscription Component::EveryFrame(Phase phase, Action action) {
    return Subscribe(Loop().On(phase), [this, action = std::move(action)] {
        if (IsRunning()) action();
    });
}

Subscription Component::After(double seconds, Action action) {
    return subscriptions.Add(Loop().After(seconds, std::move(action)));
}

Subscription Component::Every(double seconds, Action action) {
    return subscriptions.Add(Loop().Every(seconds, std::move(action)));
}

Subscription Component::NextFrame(Action action) {
    return subscriptions.Add(Loop().NextFrame(std::move(action)));
}

Subscription Component::Play(Tween tween) {
    // Kept apart from the timers, so that `KillTweens` leaves those running.
    return tweens.Add(std::move(tween).Play(Loop()));
}

Subscription Component::Run(Routine routine, Action done) {
    // Shared, so that copies of the closure advance the same routine.
    auto step = [routine = std::make_shared<Routine>(std::move(routine)), done = std::move(done)] {
        if (!routine->Step()) return false;
        if (done) done();
        return true;
    };
    // A routine that ends in its first step has already called `done` and needs no subscription.
    if (step()) return {};
    return subscriptions.Add(Loop().Until(Phase::Timers, std::move(step)));
}
