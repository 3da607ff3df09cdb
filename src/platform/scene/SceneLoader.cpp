/*
 * Keeps at most one pending load and moves it on by one step per `Advance`. Preparations run
 * first; once the progress has reached the gate, a later step replaces the scene. An unknown name
 * passes `LoadAsync` and throws when its definition is first needed.
 */
#include "platform/scene/SceneLoader.h"

#include <stdexcept>
#include <utility>

#include "platform/scene/Scene.h"

void SceneLoader::Register(std::string name, SceneDefinition definition) {
    definitions[std::move(name)] = std::move(definition);
}

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(std::string_view name) {
    if (!pending || pending->name != name) {
        pending = std::make_shared<SceneLoad>(SceneLoad{.name = std::string(name)});
        prepared = 0;
        wasHeld = false;
    }
    return pending;
}

void SceneLoader::LoadNow(std::string_view name) {
    // Cleared first, so that a load requested while the new scene is built survives.
    pending = nullptr;
    Service<Scene>().Replace(std::string(name), Definition(name).build);
}

void SceneLoader::Advance() {
    if (!pending) return;
    const bool heldLastStep = std::exchange(wasHeld, !pending->allowActivation);
    if (pending->progress < SceneLoad::readyProgress) {
        const auto& steps = Definition(pending->name).preparations;
        if (prepared < steps.size()) steps[prepared++]();
        // With four preparations the first step brings the progress to 0.9 * 1/4 = 0.225; with
        // none it goes straight to 0.9.
        const float share = prepared < steps.size() ? static_cast<float>(prepared) / steps.size() : 1;
        pending->progress = SceneLoad::readyProgress * share;
    } else if (pending->allowActivation && !heldLastStep) {
        // Keeps the load and its name alive, as `LoadNow` clears `pending`.
        const std::shared_ptr<SceneLoad> load = pending;
        LoadNow(load->name);
        load->progress = 1;
        load->isDone = true;
    }
}

const SceneDefinition& SceneLoader::Definition(std::string_view name) const {
    const auto found = definitions.find(name);
    if (found == definitions.end()) throw std::logic_error("no scene is named " + std::string(name));
    return found->second;
}
