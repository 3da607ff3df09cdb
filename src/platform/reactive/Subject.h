#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/reactive/Subscription.h"

/// A stream of events that keeps no last value. It delivers at once, in order of subscription. A listener may publish,
/// subscribe, cancel or destroy the subject; one that subscribes during a delivery hears from the next one on.
template <class... Args>
class Subject {
public:
    using Listener = std::function<void(Args...)>;

    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    /// Whoever listens keeps the result in a `Subscriptions`, as `Component::Subscribe` does.
    [[nodiscard]] Subscription Subscribe(Listener listener) {
        if (!list) list = std::make_shared<List>();
        if (list->slots.size() == list->slots.capacity()) list->DropCancelled();
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        list->slots.push_back(slot);
        return Subscription(slot);
    }

    void Publish(Args... args) {
        const std::shared_ptr<List> kept = list;
        if (!kept) return;
        ++kept->deliveries;
        for (std::size_t i = 0, count = kept->slots.size(); i < count; ++i) {
            if (Slot& slot = *kept->slots[i]; slot.active) slot.listener(args...);
        }
        --kept->deliveries;
        kept->DropCancelled();
    }

private:
    struct Slot : Subscription::State {
        Listener listener;
    };
    struct List {
        std::vector<std::shared_ptr<Slot>> slots;
        int deliveries = 0;

        void DropCancelled() {
            if (deliveries == 0) std::erase_if(slots, [](const auto& slot) { return !slot->active; });
        }
    };

    std::shared_ptr<List> list;
};
