#pragma once

#include <functional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

/// Changes of values over game time: one, or a sequence of them. Describe it, then hand it to `Component::Play`:
///
///     Play(Tween::Scale(*panel, Vec3(1), 0.5).Eased(Ease::OutBack).OnComplete([this] { ... }));
///
/// Each change sets out from the value it finds when its turn comes, and does nothing once its target is gone.
/// Changes of no length at the very start are applied by `Play` itself.
class [[nodiscard]] Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int forever = -1;

    static Tween Float(std::function<float()> get, std::function<void(float)> set, float to, double seconds);
    /// A field of a component, such as `Field(*group, &CanvasGroup::alpha, 0, 0.5)`.
    template <class T, class Owner>
    static Tween Field(T& target, float Owner::*field, float to, double seconds) {
        const Ref<T> ref = target;
        return Float([=] { return ref ? (*ref).*field : to; },
                     [=](float value) {
                         if (ref) (*ref).*field = value;
                     },
                     to, seconds);
    }
    static Tween Scale(SceneObject& object, Vec3 to, double seconds);
    static Tween MoveTo(SceneObject& object, Vec3 worldPosition, double seconds);
    static Tween MoveBy(SceneObject& object, Vec3 localOffset, double seconds);
    static Tween Pause(double seconds);

    /// For the change added last. The default is `OutQuad`.
    Tween&& Eased(Ease ease) &&;
    /// For the change added last.
    Tween&& Looped(int count, Loop loop) &&;
    /// Runs `next` after everything so far.
    Tween&& Then(Tween next) &&;
    /// Runs `other` alongside what was added last.
    Tween&& With(Tween other) &&;
    /// Never called for a tween that was killed, and never from inside `Play`.
    Tween&& OnComplete(std::function<void()> action) &&;

private:
    friend class Component;

    using Apply = std::function<void(float)>;
    struct Track {
        /// Reads the starting value and gives the function that applies a share of the way.
        std::function<Apply()> begin;
        double length = 0;
        double start = 0;
        Ease ease = Ease::OutQuad;
        int loops = 1;
        Loop loop = Loop::Restart;
        Apply apply;
        bool finished = false;

        double End() const;
        void Seek(double time);
    };

    Tween(std::function<Apply()> begin, double seconds);
    Tween&& Insert(Tween other, double at);
    /// True when every track has finished.
    bool Seek(double time);
    Subscription Play(FrameLoop& frames) &&;

    std::vector<Track> tracks;
    double lastStart = 0;
    std::function<void()> onComplete;
};
