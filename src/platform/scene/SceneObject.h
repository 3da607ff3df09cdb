#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

/// A node of the scene: a name, a pose, children and components. Its parent owns it; everything else holds a `Ref`.
class SceneObject : public Referable {
public:
    std::string name;
    std::string tag;
    int layer = 0;
    Vec3 localPosition{0};
    Quat localRotation = noRotation;
    Vec3 localScale{1};

    explicit SceneObject(std::string name);
    ~SceneObject();

    /// The scene's root for a top-level object; none for the root.
    SceneObject* Parent() const { return parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    SceneObject& AddChild(std::string childName);
    /// The first descendant of that name, depth first.
    SceneObject* Find(std::string_view wanted) const;
    /// Makes this the last child of `newParent`.
    void SetParent(SceneObject& newParent, bool keepWorldPose);
    /// The names from the top level down to this object, joined by "/".
    std::string Path() const;

    /// The component wakes after the current step of the frame, so its fields can be set first.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// Every T on this object and its descendants, in hierarchy order. Inactive descendants count only when asked for.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) {
        std::vector<T*> all;
        Visit(includeInactive, [&all](SceneObject& object) {
            for (const auto& component : object.components) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) {
        const std::vector<T*> all = GetAllInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    /// This object, then its descendants, depth first. The visitor must not add or move objects.
    void Visit(bool includeInactive, const std::function<void(SceneObject&)>& visitor);

    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    /// Active itself, under active ancestors.
    bool IsActive() const { return active; }

    /// Takes effect at the end of the frame.
    void Destroy();
    void DestroyAfter(double seconds);
    /// Moves the object to the top level and keeps it through scene loads.
    void KeepAcrossScenes();

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    Vec3 Scale() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    Vec3 Right() const { return Rotation() * rightAxis; }
    Vec3 Up() const { return Rotation() * upAxis; }
    Vec3 Forward() const { return Rotation() * forwardAxis; }

private:
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    void PropagateActive();

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    bool activeSelf = true;
    bool active = true;
    bool keptAcrossScenes = false;
};
