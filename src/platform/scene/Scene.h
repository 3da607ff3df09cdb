#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

/// The objects of the run and their lives: waking, starting and destruction.
class Scene {
public:
    using Builder = std::function<void(SceneObject&)>;

    /// The name of the loaded scene.
    const std::string& Name() const { return name; }
    /// The nameless parent of the top-level objects.
    SceneObject& Root() { return root; }

    /// Fills `object` with nothing waking meanwhile, then wakes what is active.
    void Build(SceneObject& object, const Builder& build);
    /// Destroys the old scene but for the objects that are kept, then builds, wakes and starts the new one.
    void Replace(std::string newName, const Builder& build);
    /// Wakes and starts the components that are waiting for it.
    void Settle();
    void DestroyDoomed();
    void DestroyAll();

private:
    friend class Component;
    friend class SceneObject;

    void Admit(Component& component);
    void Refresh(Component& component);
    void Refresh(SceneObject& object);
    void Doom(Component& component);
    void Doom(SceneObject& object);
    static void Retire(const std::vector<Component*>& components);

    std::string name;
    SceneObject root{""};
    std::vector<Ref<Component>> unwoken;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<SceneObject>> doomedObjects;
    int building = 0;
};
