/*
 * Hands out instances by template and takes them back for reuse. `entries` remembers each instance
 * through a weak handle, so the scene remains the owner.
 */
#include "platform/scene/ObjectPool.h"

#include <algorithm>

SceneObject& ObjectPool::Take(const ObjectTemplate& source) {
    // Drops instances that the scene has destroyed, so the spare found below can be dereferenced.
    std::erase_if(entries, [](const Entry& entry) { return !entry.object; });
    const auto spare = std::ranges::find_if(entries, [&](const Entry& e) { return !e.taken && e.source == source; });
    if (spare == entries.end()) {
        SceneObject& made = source.Instantiate();
        entries.push_back({source, made});
        return made;
    }
    spare->taken = true;
    SceneObject& object = *spare->object;
    object.SetActive(true);
    return object;
}

void ObjectPool::Return(SceneObject& object) {
    const auto entry = std::ranges::find_if(entries, [&](const Entry& e) { return e.object.Get() == &object; });
    if (entry == entries.end() || !entry->taken) return;
    entry->taken = false;
    for (Component* component : object.GetAllInChildren<Component>(true)) component->KillTweens();
    object.SetActive(false);
}

void ObjectPool::ReturnAll() {
    // Goes through a copy, because deactivating runs hooks that may call `Take` and change
    // `entries`.
    for (const Entry& entry : std::vector(entries)) {
        if (entry.object) Return(*entry.object);
    }
}
