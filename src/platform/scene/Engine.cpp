/*
 * Drives one run frame by frame and passes focus and quit events on. The scene settles before the
 * loop, so waiting components start first; destruction and then scene loading come after the loop
 * has finished its phases.
 */
#include "platform/scene/Engine.h"

#include <utility>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"

void Application::SetFocus(bool value) {
    if (std::exchange(focused, value) != value) focusChanged.Publish(value);
}

Engine::Engine() {
    MakeCurrent();
    services.Get<FrameLoop>();
    services.Get<Input>();
}

Engine::~Engine() {
    // `OnDestroy` hooks may look services up through `Service<T>()`, so this run must be the
    // current one.
    MakeCurrent();
    services.Get<Scene>().DestroyAll();
}

void Engine::Frame(double seconds) {
    MakeCurrent();
    Scene& scene = services.Get<Scene>();
    scene.Settle();
    services.Get<FrameLoop>().Run(seconds, [&scene] { scene.Settle(); });
    scene.DestroyDoomed();
    services.Get<SceneLoader>().Advance();
}

void Engine::Quit() {
    MakeCurrent();
    Application& application = services.Get<Application>();
    application.SetFocus(false);
    application.quitting.Publish();
}
