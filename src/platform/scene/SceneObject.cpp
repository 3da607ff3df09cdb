/*
 * Keeps the tree of objects, their poses and their active state. A parent owns its children, and
 * poses are stored relative to it; world values are worked out through the parents on each call.
 * `activeSelf` is what was asked of the object itself, while `active` also needs an active parent
 * and is passed down the tree. Changes that concern components are reported to the `Scene`.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/Scene.h"

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::AddChild(std::string childName) {
    SceneObject& child = *children.emplace_back(std::make_unique<SceneObject>(std::move(childName)));
    child.parent = this;
    child.active = active;
    return child;
}

// Depth first: a match inside the first child wins over a second child of that name.
SceneObject* SceneObject::Find(std::string_view wanted) const {
    for (const auto& child : children) {
        if (child->name == wanted) return child.get();
        if (SceneObject* found = child->Find(wanted)) return found;
    }
    return nullptr;
}

void SceneObject::SetParent(SceneObject& newParent, bool keepWorldPose) {
    for (const SceneObject* above = &newParent; above; above = above->parent) {
        if (above == this) throw std::logic_error(name + " can't become its own descendant");
    }
    // The world pose must be read while the old parent is still set.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    newParent.children.push_back(Detach());
    parent = &newParent;
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        localScale = scale / newParent.Scale();
    }
    // The new parent may be active where the old one wasn't, or the reverse.
    SetActive(activeSelf);
}

std::string SceneObject::Path() const {
    // The root is left out: a child B of the top-level object A gives A/B.
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

void SceneObject::Visit(bool includeInactive, const std::function<void(SceneObject&)>& visitor) {
    visitor(*this);
    for (const auto& child : children) {
        if (includeInactive || child->activeSelf) child->Visit(includeInactive, visitor);
    }
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    // Under an inactive parent only the wish is recorded; it takes effect when the parent becomes
    // active.
    if (active == (value && (!parent || parent->active))) return;
    PropagateActive();
    Service<Scene>().Refresh(*this);
}

void SceneObject::Destroy() {
    Service<Scene>().Doom(*this);
}

void SceneObject::DestroyAfter(double seconds) {
    // The timer belongs to a component of this object, so it is cancelled if the object goes
    // earlier.
    Add<Component>().After(seconds, [this] { Destroy(); });
}

void SceneObject::KeepAcrossScenes() {
    // A change of scene looks for the flag only on the root's direct children.
    SetParent(Service<Scene>().Root(), true);
    keptAcrossScenes = true;
}

Mat4 SceneObject::LocalMatrix() const {
    Mat4 matrix = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale[axis];
    matrix[3] = Vec4(localPosition, 1);
    return matrix;
}

Mat4 SceneObject::WorldMatrix() const {
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

// A local (1, 0, 0) under an unrotated top-level parent at (5, 0, 0) with scale 2 comes out as (7,
// 0, 0).
Vec3 SceneObject::Position() const {
    Vec3 position = localPosition;
    for (const SceneObject* above = parent; above; above = above->parent) {
        position = above->localPosition + above->localRotation * (above->localScale * position);
    }
    return position;
}

void SceneObject::SetPosition(Vec3 world) {
    localPosition = parent ? Vec3(glm::inverse(parent->WorldMatrix()) * Vec4(world, 1)) : world;
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(Quat world) {
    localRotation = parent ? glm::inverse(parent->Rotation()) * world : world;
}

Vec3 SceneObject::Scale() const {
    return parent ? parent->Scale() * localScale : localScale;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    Component& attached = *components.emplace_back(std::move(component));
    // This only queues the component, so the caller can still set it up before it wakes.
    Service<Scene>().Admit(attached);
    return attached;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // Needs a parent, so it can't be used on the root.
    const auto slot = std::ranges::find(parent->children, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*slot);
    parent->children.erase(slot);
    parent = nullptr;
    return self;
}

void SceneObject::PropagateActive() {
    // Comes before the children, as they read this value.
    active = activeSelf && (!parent || parent->active);
    for (const auto& child : children) child->PropagateActive();
}
