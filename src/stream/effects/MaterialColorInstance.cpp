/*
 * Compares two colours with their last pushed values each frame and writes those that moved to the
 * renderer's own material.
 */
#include "stream/effects/MaterialColorInstance.h"

#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

void MaterialColorInstance::Start() {
    mat = Ref(Object().Get<Renderer>())->OwnMaterial();
    // Starting from the current values means the material keeps its own colours until a field
    // changes.
    oldMain = MainColor;
    oldEmission = EmissionColor;
    EveryFrame([this] {
        Push("_Color", MainColor, oldMain);
        Push("_EmissionColor", EmissionColor, oldEmission);
    });
}

void MaterialColorInstance::Push(std::string_view property, Color color, Color& old) {
    constexpr float unnoticeable = 1e-5f;
    if (glm::length(Vec4(color.r - old.r, color.g - old.g, color.b - old.b, color.a - old.a)) < unnoticeable) return;
    // Updated only on a push, so a slow drift adds up until it is large enough to be written.
    old = color;
    mat->SetColor(property, color);
}
