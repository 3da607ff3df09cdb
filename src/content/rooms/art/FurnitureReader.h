#pragma once

#include "content/rooms/art/ModelReader.h"
#include "rooms/catalogue/RoomItemDataList.h"

/// The rows of assets/rooms/furniture.json. Each model is one object with one mesh and its colliders, standing on its
/// origin; a piece for a wall or the ceiling stands on the side that is fixed there.
RoomItemDataList ReadFurniture(const Asset& rows, const ModelReader& models);
