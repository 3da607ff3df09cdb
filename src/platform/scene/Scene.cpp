/*
 * Moves components through waking, starting and destruction by way of queues. `Admit` or a refresh
 * leads a component to `Wake` and into `unstarted`, from which `Settle` starts it. `Doom` only
 * queues; `DestroyDoomed` retires what is queued and then frees it. Hooks may add to the queues
 * meanwhile, so each is swapped out before it is walked, and the loops repeat until nothing new
 * has arrived.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <utility>

void Scene::Build(SceneObject& object, const Builder& build) {
    // A count, not a flag, since a builder may instantiate templates: the inner build drops it
    // from 2 to 1, so its refresh does nothing, and the refresh that ends the outermost build does
    // the waking.
    ++building;
    build(object);
    --building;
    Refresh(object);
}

void Scene::Replace(std::string newName, const Builder& build) {
    for (const auto& object : root.children) {
        if (!object->keptAcrossScenes) Doom(*object);
    }
    DestroyDoomed();
    name = std::move(newName);
    Service<FrameLoop>().timeScale = 1;
    Build(root, build);
    Settle();
}

void Scene::Settle() {
    while (!unwoken.empty() || !unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(unwoken, {})) {
            if (component) Refresh(*component);
        }
        std::vector<Ref<Component>> starting = std::exchange(unstarted, {});
        std::erase_if(starting, [](const Ref<Component>& component) { return !component; });
        // Stable, so components of equal order start in the sequence in which they woke.
        std::ranges::stable_sort(starting, {}, [](const Ref<Component>& component) { return component->startOrder; });
        for (const Ref<Component>& component : starting) {
            if (!component->doomed) component->Start();
        }
    }
}

void Scene::DestroyDoomed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        const std::vector<Ref<Component>> components = std::exchange(doomedComponents, {});
        const std::vector<Ref<SceneObject>> objects = std::exchange(doomedObjects, {});

        // A component can appear twice, through itself and through its object; `Retire` clears
        // `woken` at the first goodbye, so there is no second.
        std::vector<Component*> leaving;
        for (const Ref<Component>& component : components) {
            if (component) leaving.push_back(component.Get());
        }
        for (const Ref<SceneObject>& object : objects) {
            if (object) std::ranges::copy(object->GetAllInChildren<Component>(true), std::back_inserter(leaving));
        }
        Retire(leaving);

        for (const Ref<Component>& component : components) {
            if (!component) continue;
            auto& siblings = component->object->components;
            const auto slot = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
            // Held until the end of the step, so the destructor runs after the list has closed up.
            const std::unique_ptr<Component> last = std::move(*slot);
            siblings.erase(slot);
        }
        for (const Ref<SceneObject>& object : objects) {
            // Dropping the returned pointer frees the whole subtree; handles on doomed children
            // then read as empty and are skipped.
            if (object) object->Detach();
        }
    }
}

void Scene::DestroyAll() {
    for (const auto& object : root.children) Doom(*object);
    DestroyDoomed();
}

void Scene::Admit(Component& component) {
    if (building == 0) unwoken.emplace_back(component);
}

void Scene::Refresh(Component& component) {
    if (building > 0 || component.doomed) return;
    if (!component.woken && component.object->IsActive()) {
        // Set before the hook, so that a refresh from inside `Wake` can't wake it again.
        component.woken = true;
        unstarted.emplace_back(component);
        component.Wake();
    }
    if (component.woken && component.wasRunning != component.IsRunning()) {
        component.wasRunning = !component.wasRunning;
        component.OnRunningChanged(component.wasRunning);
    }
}

void Scene::Refresh(SceneObject& object) {
    if (building > 0) return;
    // Nothing is freed before the end of the frame, so these stay valid whatever the hooks do.
    for (Component* component : object.GetAllInChildren<Component>()) Refresh(*component);
}

void Scene::Doom(Component& component) {
    if (!std::exchange(component.doomed, true)) doomedComponents.emplace_back(component);
}

void Scene::Doom(SceneObject& object) {
    doomedObjects.emplace_back(object);
}

/// Says goodbye to all of them and silences all of them before the first is freed.
void Scene::Retire(const std::vector<Component*>& components) {
    for (Component* component : components) {
        // Once `woken` is cleared, this flag keeps a refresh from waking the component anew.
        component->doomed = true;
        if (std::exchange(component->woken, false)) component->OnDestroy();
    }
    for (Component* component : components) {
        component->subscriptions.CancelAll();
        component->KillTweens();
    }
}
