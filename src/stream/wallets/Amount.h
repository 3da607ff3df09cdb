#pragma once

#include <algorithm>

#include "platform/scene/Component.h"

/// The amount brought within 0 to `max`. NaN, which only a damaged save can hold, counts as nothing.
template <class T>
T LimitedAmount(T amount, T max) {
    return amount >= 0 ? std::min(amount, max) : 0;
}

/// The once-a-frame publication that the wallets and the view counter share: at each frame's check that finds the
/// amount changed, it is clamped and published. An amount out of bounds that repeats the last frame's, such as
/// infinity added again, shows the watch no change, so every check clamps as well.
template <class T>
void PublishOncePerFrame(Component& holder, T& amount, const T& max, Subject<T>& updates) {
    holder.Watch([&amount] { return amount; },
                 [&amount, &max, &updates](T) {
                     amount = LimitedAmount(amount, max);
                     updates.Publish(amount);
                 });
    holder.Subscribe(Service<FrameLoop>().On(Phase::Watches), [&amount, &max] { amount = LimitedAmount(amount, max); });
}
