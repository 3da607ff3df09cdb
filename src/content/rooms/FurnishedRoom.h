#pragma once

class KardosetSettingData;
class RoomMaterialEditManager;
class SceneObject;

/// A room's two managers: `hub` places the furniture, and `surfaces` dresses the walls, floor, trim and ceiling.
struct FurnishedRoom {
    KardosetSettingData& hub;
    RoomMaterialEditManager& surfaces;
};

/// The room with the two managers that fill it with furniture and dress its surfaces. It stays empty until the scene's
/// controller has them load a stored room.
FurnishedRoom AddFurnishedRoom(SceneObject& root);
