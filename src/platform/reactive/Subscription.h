#pragma once

#include <memory>
#include <vector>

/// A handle on something that goes on until it ends or is cancelled: a listener, timer, watch, tween or routine.
/// Dropping the handle cancels nothing; that is the job of a `Subscriptions`.
class Subscription {
public:
    struct State {
        bool active = true;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<State> state) : state(std::move(state)) {}

    bool IsActive() const;
    void Cancel() const;

private:
    std::weak_ptr<State> state;
};

/// Owns subscriptions, and cancels them when it ends.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { CancelAll(); }

    Subscription Add(Subscription subscription);
    void CancelAll();

private:
    std::vector<Subscription> held;
};
