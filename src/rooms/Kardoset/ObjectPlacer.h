#pragma once

#include "platform/scene/LayerMask.h"
#include "platform/scene/SceneObject.h"
#include "rooms/catalogue/RoomItemDataRow.h"

class Camera;
class InputPlayer;
class RoomItemObject;
struct RoomSaveData;

namespace Kardoset {

class ObjectRemover;

/// The tool of edit mode. It shows the chosen furniture as a ghost that stands on whatever the pointer is over, turns
/// it, and copies it into the room. It also makes the pieces of a stored room.
class ObjectPlacer : public Component {
public:
    enum class PlaceMode { mousePos, screenCenter };
    enum class RotationMode { snap, facePlacer, continuous };

    static constexpr int pieceLayer = 9;
    static constexpr int ghostLayer = 13;

    /// The parent of every piece.
    Ref<SceneObject> createRoot;
    /// The main camera when not set.
    Ref<Camera> cam;
    /// The player named "Player" when not set.
    InputPlayer* player = nullptr;
    Ref<ObjectRemover> object_remover;

    /// What the ghost can rest on.
    LayerMask groundLayer;
    float maxPlaceDistance = 10;
    bool placeInScreenCenter = false;
    /// The ghost keeps turning toward the placer, and the rotation actions do nothing.
    bool faceMe = false;
    float snapRotationAngle = 45;
    bool resetRotationAfterPlace = false;
    bool useContinuousRotation = false;
    float continuousRotationSpeed = 7;
    /// The ghost wears the hub's ghost material and has no colliders.
    bool ghostMaterialMode = true;

    std::string openMenuKey = "OpenMenu";
    std::string editEndKey = "editEnd";
    std::string placeKey;
    std::string positiveRotateKey;
    std::string negativeRotateKey;

    /// Open to listeners; the placer itself raises none of them.
    Subject<> OnGhostObjectCreation;
    Subject<> OnGhostObjectDestroy;
    Subject<> OnGhostObjectPlace;

    /// Edit mode is on.
    bool canPlace = false;
    const RoomItemDataRow* objectToPlace = nullptr;
    /// The ghost's yaw on its surface, kept from ghost to ghost.
    float objectSnapCurrentRotaion = 0;
    /// The ghost, or its pivot parent while `usingFakePivot`.
    Ref<SceneObject> ghostObjInstance;
    bool usingFakePivot = false;
    bool mouseIsNotOnUI = false;

    /// Enters or leaves edit mode.
    void Toggle(bool val);
    /// Leaves edit mode, whatever the value.
    void Enable(bool /*val*/) { Toggle(false); }
    void SetObjectToPlace(const RoomItemDataRow* item);
    void SetObjectToPlaceAndCreateGhost(const RoomItemDataRow* item);

    void CreateGhostObject();
    void DestroyGhostObject();
    /// The ghost stays as it is when the pointer's ray hits nothing.
    void MoveGhostObject();
    /// Leaves a piece where the ghost is, and goes on with a new ghost.
    void PlaceGhostObject();
    void AlignGhostToSurface(SceneObject& itemToAlign, Vec3 hitNormal) const;
    void ChangeGhostMaterial(SceneObject& g) const;
    /// The yaw of a look from `other` to `target`.
    static float GetFaceToRotation(const SceneObject& target, const SceneObject& other);
    /// When the item's origin is not at its base, `pivotOffset` is the way there from its bottom centre.
    static bool isPivotInBase(SceneObject& item, Vec3& pivotOffset);
    static SceneObject& CreateBasePivot(SceneObject& item, Vec3 pivotOffset);

    /// A new piece in the ghost's pose.
    SceneObject& CreateModelData(const ObjectTemplate& modelData, int roomItemID);
    /// A stored piece.
    void LoadData(const RoomItemDataRow& row, const RoomSaveData& loadData);
    /// The room's pieces, the oldest first.
    std::vector<RoomItemObject*> Pieces() const;

    void SetPlaceMode(PlaceMode mode);
    void SetRotaionMode(RotationMode mode);
    void SetSnapAngle(float angle) { snapRotationAngle = angle; }
    void SetIsMouseNotOnUI(bool value) { mouseIsNotOnUI = value; }

private:
    void Start() override;
    void ReadActions();
    void PlaceWithinLimit();
    void Rotate(float direction);
};

}  // namespace Kardoset
