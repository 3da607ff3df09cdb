#pragma once

#include "content/rooms/art/ModelReader.h"
#include "rooms/materials/RoomMaterialDataList.h"

/// One object of the empty room, in coordinates from the middle of the floor.
struct ShellSection {
    std::string name;
    /// `NONE` for what is built in and keeps its own colours.
    RoomSurface surface = RoomSurface::NONE;
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
    std::vector<Bounds> colliders;
};

/// The sections of assets/rooms/shell.json, with that file's lights baked into their vertices.
std::vector<ShellSection> ReadShell(const Asset& file, const ModelReader& models,
                                    const RoomMaterialDataList& materials);
