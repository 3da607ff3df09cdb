#pragma once

#include <vector>

#include "content/rooms/art/ShellReader.h"
#include "rooms/catalogue/RoomItemDataList.h"
#include "rooms/materials/RoomMaterialDataList.h"

/// Everything under assets/rooms/. It is read and checked at once; meshes, patterns and icons are made when first seen.
struct RoomAssets {
    RoomItemDataList furniture;
    RoomMaterialDataList materials;
    std::vector<ShellSection> shell;

    RoomAssets();
};
