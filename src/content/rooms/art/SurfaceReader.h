#pragma once

#include "content/rooms/art/RoomPalette.h"
#include "rooms/materials/RoomMaterialDataList.h"

/// The rows of assets/rooms/materials.json. Their materials expect texture coordinates in world units, and light that
/// is baked into the vertices.
RoomMaterialDataList ReadSurfaceMaterials(const Asset& rows, const RoomPalette& palette);

/// "WALL", "FLOOR", "WAKU" (the trim), "ROOF" (the ceiling) or "ALL".
RoomSurface ReadSurface(const Asset& name);
