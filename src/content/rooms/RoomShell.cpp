/*
 * Turns the sections read by `RoomAssets` into objects with a renderer and box colliders. Sections
 * whose surface the player can dress also get a setting, collected by surface in the returned
 * lists.
 */
#include "content/rooms/RoomShell.h"

#include "content/rooms/RoomAssets.h"
#include "content/rooms/RoomLayout.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"

namespace {

// Null stands for a surface without a choice of material: such a section is drawn and has
// colliders, but no setting. The pointer leads into the caller's `shell` and is good only as long
// as that is.
std::vector<Ref<RoomMaterialSetting>>* ListOf(RoomShell& shell, RoomSurface surface) {
    switch (surface) {
        case RoomSurface::WALL: return &shell.wallList;
        case RoomSurface::FLOOR: return &shell.floorList;
        case RoomSurface::WAKU: return &shell.wakuList;
        case RoomSurface::ROOF: return &shell.roofList;
        default: return nullptr;
    }
}

}  // namespace

RoomShell BuildRoomShell(SceneObject& root) {
    SceneObject& whole = root.AddChild("RoomShell");
    // Lets the sections count their height from the floor: under a root at the origin, a local 4.5
    // lands at -1.18, which is `ceilingY`.
    whole.localPosition.y = room::floorY;

    RoomShell shell;
    for (const ShellSection& section : Service<RoomAssets>().shell) {
        SceneObject& object = whole.AddChild(section.name);
        object.layer = room::shellLayer;
        auto& renderer = object.Add<MeshRenderer>(section.mesh, section.materials);
        for (const Bounds& box : section.colliders) object.Add<BoxCollider>(box.Centre(), box.Size());
        if (auto* list = ListOf(shell, section.surface)) {
            auto& setting = object.Add<RoomMaterialSetting>();
            setting.targetRender = renderer;
            list->emplace_back(setting);
        }
    }
    return shell;
}
