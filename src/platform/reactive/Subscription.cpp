/*
 * Reaches the shared state through a weak pointer, so a handle whose source is gone reads as
 * inactive and cancels nothing.
 */
#include "platform/reactive/Subscription.h"

bool Subscription::IsActive() const {
    const auto locked = state.lock();
    return locked && locked->active;
}

void Subscription::Cancel() const {
    if (const auto locked = state.lock()) locked->active = false;
}

Subscription Subscriptions::Add(Subscription subscription) {
    // Ended handles are swept out only when the vector is about to grow.
    if (held.size() == held.capacity()) std::erase_if(held, [](const Subscription& s) { return !s.IsActive(); });
    held.push_back(subscription);
    return subscription;
}

void Subscriptions::CancelAll() {
    for (const Subscription& subscription : held) subscription.Cancel();
    held.clear();
}
