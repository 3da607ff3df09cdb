#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// The base of components that the engine must go through without searching the scene: cameras, renderers, colliders.
template <class T>
class Listed : public Component {
public:
    /// Every T that has woken, running or not, the oldest first.
    static const std::vector<T*>& All() { return Service<Roll>().members; }

protected:
    void Wake() final { Service<Roll>().members.push_back(static_cast<T*>(this)); }
    void OnDestroy() final { std::erase(Service<Roll>().members, static_cast<T*>(this)); }

private:
    struct Roll {
        std::vector<T*> members;
    };
};
