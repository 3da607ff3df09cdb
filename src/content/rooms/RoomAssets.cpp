/*
 * Reads the room's files in the order in which they need each other: models first, then furniture
 * and materials, and last the shell, which takes both models and materials.
 */
#include "content/rooms/RoomAssets.h"

#include "content/rooms/art/FurnitureReader.h"
#include "content/rooms/art/SurfaceReader.h"

RoomAssets::RoomAssets() {
    const ModelReader models(RoomPalette(Asset::Load("rooms/palette.json")), Asset::Load("rooms/props.json"));
    furniture = ReadFurniture(Asset::Load("rooms/furniture.json"), models);
    materials = ReadSurfaceMaterials(Asset::Load("rooms/materials.json"), models.Colors());
    shell = ReadShell(Asset::Load("rooms/shell.json"), models, materials);
}
