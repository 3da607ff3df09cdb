#pragma once

#include <functional>
#include <type_traits>

#include "platform/reactive/FrameLoop.h"
#include "platform/reactive/Subject.h"
#include "platform/scene/Ref.h"
#include "platform/services/Services.h"

class Routine;
class SceneObject;
class Tween;

/// The order in which components that wake together are started.
enum class StartOrder { Ordinary, Controller, Counters };

/// One piece of behaviour on a scene object. It wakes, then starts, the first time its object is active; whatever it
/// subscribes to, schedules or plays through the functions here ends with it.
class Component : public Referable {
public:
    using Action = std::function<void()>;

    StartOrder startOrder = StartOrder::Ordinary;

    virtual ~Component();

    /// Not yet set inside a constructor.
    SceneObject& Object() const { return *object; }
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active object.
    bool IsRunning() const;
    /// Takes this component off its object at the end of the frame.
    void Destroy();

    template <class... Args>
    Subscription Subscribe(Subject<Args...>& subject, std::type_identity_t<std::function<void(Args...)>> listener) {
        return subscriptions.Add(subject.Subscribe(std::move(listener)));
    }

    /// Calls `action` in that phase of each frame while the component is running.
    Subscription EveryFrame(Phase phase, Action action);
    Subscription EveryFrame(Action action) { return EveryFrame(Phase::Update, std::move(action)); }

    // Timers, watches, tweens and routines go on while the object is inactive. Seconds are game time.

    Subscription After(double seconds, Action action);
    Subscription Every(double seconds, Action action);
    Subscription NextFrame(Action action);

    /// Hands `listener` the value of `read()` at once, then at each frame's check that finds it changed.
    template <class Read, class Listener>
    Subscription Watch(Read read, Listener listener) {
        auto first = read();
        const Subscription watch = Subscribe(Loop().On(Phase::Watches), [read, listener, seen = first]() mutable {
            if (auto value = read(); !(value == seen)) {
                seen = value;
                listener(value);
            }
        });
        listener(first);
        return watch;
    }

    /// Cancelling the result kills the tween where it stands.
    Subscription Play(Tween tween);
    void KillTweens() { tweens.CancelAll(); }

    /// Runs the routine up to its first wait at once, and calls `done` when it ends.
    Subscription Run(Routine routine, Action done = {});

protected:
    static FrameLoop& Loop() { return Service<FrameLoop>(); }
    static float DeltaTime() { return static_cast<float>(Loop().DeltaTime()); }

    /// Before any component that wakes with this one starts.
    virtual void Wake() {}
    virtual void Start() {}
    /// Whenever a woken component begins or stops running.
    virtual void OnRunningChanged(bool /*running*/) {}
    /// Just before a woken component is destroyed, while the rest of the scene still stands.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    SceneObject* object = nullptr;
    Subscriptions subscriptions;
    Subscriptions tweens;
    bool enabled = true;
    bool woken = false;
    bool wasRunning = false;
    bool doomed = false;
};
