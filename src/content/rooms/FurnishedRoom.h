#pragma once

class KardosetSettingData;
class RoomMaterialEditManager;
class SceneObject;

struct FurnishedRoom {
    KardosetSettingData& hub;
    RoomMaterialEditManager& surfaces;
};

/// The room with the two managers that fill it with furniture and dress its surfaces. It stays empty until the scene's
/// controller has them load a stored room.
FurnishedRoom AddFurnishedRoom(SceneObject& root);
