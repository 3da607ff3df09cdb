#pragma once

#include "content/kit/Kit.h"
#include "content/rooms/FurnishedRoom.h"
#include "content/rooms/Walker.h"
#include "rooms/Kardoset/KardosetSettingData.h"
#include "rooms/editor/RoomEditUtil.h"

/// The pieces that the editor scene is built from.
namespace editor {

inline constexpr float dockHeight = 112;
/// From the bottom of the screen to the sticks, which stand above the dock.
inline constexpr float aboveDock = dockHeight + 2 * theme::margin + theme::gap;

/// The bar along the top and the view buttons under it.
void AddHeader(RoomEditUtil& controller);
/// The furniture tools with the buttons of each build mode, their labels and their hints.
void AddTools(RoomEditUtil& controller, const FurnishedRoom& room, WalkControls& controls);

/// The furniture catalogue, with a tab for each type and the diamonds in hand.
RoomItemDataManager& AddCatalogueWindow(SceneObject& parent);
/// A window of materials for each of the four surfaces, under one row of tabs.
void AddMaterialWindows(RoomMaterialEditManager& surfaces);
/// Tells that the room holds all the furniture that the rank allows.
ModalBaseManager& AddLimitWindow(SceneObject& parent);
/// Asks before the room is reset.
ModalBaseManager& AddResetWindow(RoomEditUtil& controller);

}  // namespace editor
