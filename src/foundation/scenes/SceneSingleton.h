#pragma once

#include "platform/scene/Scene.h"
#include "platform/services/Log.h"

/// The base of the managers that a scene holds one of. The scene's content places them; code only finds them.
template <class T>
class SceneSingleton : public Component {
public:
    /// The scene's T; none, with a warning, when it has no such manager.
    static T* Instance() {
        T* found = Find();
        if (!found) Log::Warning("{}is nothing", TypeName(typeid(T)));
        return found;
    }

    /// As `Instance`, without the warning: for a manager that some scenes leave out.
    static T* Find() {
        Ref<T>& instance = Service<Slot>().instance;
        if (!instance) instance = Service<Scene>().Root().GetInChildren<T>();
        return instance.Get();
    }

    /// Registers this manager. A later one of the same class removes itself instead, and gets false.
    bool CheckInstance() {
        Ref<T>& instance = Service<Slot>().instance;
        if (!instance) instance = static_cast<T*>(this);
        if (instance.Get() == this) return true;
        Log::Debug("削除します:{}/{}", Object().name, instance->Object().name);
        Destroy();
        return false;
    }

protected:
    void Wake() override { CheckInstance(); }

private:
    struct Slot {
        Ref<T> instance;
    };
};
