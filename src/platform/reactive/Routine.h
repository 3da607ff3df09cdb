#pragma once

#include <coroutine>
#include <functional>
#include <utility>

/// Work spread over frames, written as a coroutine and started with `Component::Run`. It may `co_await` a `Wait` or
/// another routine. Take arguments by value: the routine outlives the call that made it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> canResume;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine();

    /// Runs on to the next wait, if the present one is over. True once the routine has ended.
    bool Step();

    bool await_ready() { return Step(); }
    void await_suspend(Handle outer);
    void await_resume() {}

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// What a routine waits for. It is looked at once a frame.
class [[nodiscard]] Wait {
public:
    static Wait Frame();
    static Wait Seconds(double seconds);
    /// Goes on at once when the condition already holds.
    static Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

    bool await_ready() { return isOver(); }
    void await_suspend(Routine::Handle routine) { routine.promise().canResume = std::move(isOver); }
    void await_resume() {}

private:
    explicit Wait(std::function<bool()> isOver) : isOver(std::move(isOver)) {}

    std::function<bool()> isOver;
};
