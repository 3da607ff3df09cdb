#pragma once

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

/// Puts one material into every slot of every renderer on and under the object.
inline void PaintOver(SceneObject& object, const MaterialPtr& material) {
    for (Renderer* renderer : object.GetAllInChildren<Renderer>()) std::ranges::fill(renderer->materials, material);
}
