#pragma once

#include "platform/reactive/Subject.h"
#include "platform/services/Services.h"

/// What the operating system does to the app.
struct Application {
    Subject<bool> focusChanged;
    Subject<> quitting;

    bool IsFocused() const { return focused; }
    void SetFocus(bool value);

private:
    bool focused = true;
};

/// One run of the game. A host makes it, provides the device interfaces, posts input and calls `Frame`.
class Engine {
public:
    /// The new engine is the thread's current one.
    Engine();
    ~Engine();

    /// Points `Service<T>()` at this run. Only needed where a thread holds several.
    void MakeCurrent() { services.MakeCurrent(); }

    template <class T>
    T& Provide(std::type_identity_t<std::shared_ptr<T>> service) {
        return services.Provide<T>(std::move(service));
    }

    /// Everything of one frame but the drawing.
    void Frame(double seconds);
    /// Delivers focus loss and then quit, as a phone does.
    void Quit();

private:
    Services services;
};
