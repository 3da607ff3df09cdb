#pragma once

#include <functional>

#include "content/assets/Asset.h"
#include "platform/render/MeshBuilder.h"

/// Geometry that has been read and checked, but not built.
using ModelRecipe = std::function<MeshBuilder()>;

/// The slots of an authored model's mesh.
namespace modelSlot {
inline constexpr int solid = 0;
inline constexpr int shadow = 1;
inline constexpr int light = 2;
}  // namespace modelSlot

/// The bare shape that a part of a model names, as assets/rooms/README.md lists them.
ModelRecipe ReadShape(const Asset& part);

/// The member `key` of `part`, or `fallback` in its absence; fewer than `least` is a complaint.
int ReadCount(const Asset& part, std::string_view key, int fallback, int least);
