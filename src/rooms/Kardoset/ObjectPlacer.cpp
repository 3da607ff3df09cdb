/*
 * Shows a ghost of the chosen item where the player points, and turns it into a real piece on
 * request. Keys are read every frame, while the ghost follows the ray in the fixed step, and both
 * do so only while `canPlace` is on. A placed piece is a fresh instance of the model that takes
 * the ghost's pose, after which a new ghost is made. Models whose origin isn't at their base hang
 * under a helper parent, so that the ghost stands on the surface instead of sinking into it.
 * Stored pieces skip the ghost and get their state from their record.
 */
#include "rooms/Kardoset/ObjectPlacer.h"

#include "foundation/ui/ModalBaseManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "rooms/Kardoset/KardosetSettingData.h"
#include "rooms/Kardoset/ObjectRemover.h"
#include "rooms/Kardoset/PivotHelper.h"
#include "rooms/Kardoset/RoomItemObject.h"
#include "rooms/Kardoset/ToolRay.h"
#include "rooms/PaintOver.h"

namespace Kardoset {
namespace {

KardosetSettingData& Hub() {
    return *KardosetSettingData::Instance();
}

const Renderer* MeasuringRenderer(SceneObject& item) {
    if (const auto* rigid = item.GetInChildren<MeshRenderer>()) return rigid;
    Log::Debug("No mesh renderer found!");
    if (const auto* skinned = item.GetInChildren<SkinnedMeshRenderer>()) return skinned;
    Log::Debug("No renderers found!");
    return nullptr;
}

}  // namespace

void ObjectPlacer::Start() {
    if (!cam) cam = Camera::Main();
    if (!cam) Log::Warning("Missing cam, please assign it!");
    object_remover = Object().Get<ObjectRemover>();
    if (!player) player = Service<Input>().GetPlayer("Player");
    // Both modes would write the same angle, so one has to give way.
    if (faceMe && useContinuousRotation) {
        Log::Warning("Settings conflict, faceMe mode can't be enabled in continuous rotation");
        faceMe = false;
    }
    EveryFrame([this] { ReadActions(); });
    EveryFrame(Phase::FixedStep, [this] {
        if (canPlace) MoveGhostObject();
    });
}

void ObjectPlacer::ReadActions() {
    // Comes before the `canPlace` check, because this key is what turns placing on. Pressed again
    // while placing, it makes a new ghost.
    if (player->WasPressed(openMenuKey)) Toggle(true);
    if (!canPlace) return;
    if (player->WasPressed(placeKey)) PlaceWithinLimit();
    // Here `MoveGhostObject` sets the angle itself and would overwrite a turn by key.
    if (faceMe) return;
    if (player->WasPressed(positiveRotateKey)) Rotate(1);
    if (player->WasPressed(negativeRotateKey)) Rotate(-1);
}

void ObjectPlacer::PlaceWithinLimit() {
    if (Hub().IsCreate()) {
        Hub().PlayClickSound("SetSE");
        PlaceGhostObject();
    } else {
        Hub().errorWindow->Open();
    }
    // Runs after either outcome, as a placed piece changes the count without changing the mode.
    Hub().UpdateLimitText();
}

// Changes only the stored angle; the ghost turns when `MoveGhostObject` next hits the ground.
void ObjectPlacer::Rotate(float direction) {
    objectSnapCurrentRotaion +=
        direction * (useContinuousRotation ? continuousRotationSpeed * DeltaTime() : snapRotationAngle);
    Hub().PlayClickSound("RotSE");
}

void ObjectPlacer::Toggle(bool val) {
    canPlace = val;
    if (val) {
        CreateGhostObject();
        if (object_remover) object_remover->Activate(false);
    } else {
        DestroyGhostObject();
    }
    // Written last, after the remover has been switched off, so that the value set here is the one
    // that stands.
    Hub().mode = val ? KardosetSettingData::BUILD_MODE::EDIT : KardosetSettingData::BUILD_MODE::NONE;
}

// On null the item chosen before stays in place.
void ObjectPlacer::SetObjectToPlace(const RoomItemDataRow* item) {
    if (item) {
        objectToPlace = item;
    } else {
        Log::Debug("Invalid item!");
    }
}

void ObjectPlacer::SetObjectToPlaceAndCreateGhost(const RoomItemDataRow* item) {
    if (!item) return;
    SetObjectToPlace(item);
    CreateGhostObject();
}

// Replaces any ghost there is; without a chosen item it leaves none.
void ObjectPlacer::CreateGhostObject() {
    DestroyGhostObject();
    if (!objectToPlace) return;
    SceneObject& ghost = objectToPlace->model.Instantiate();
    // The pose is reset before the pivot test, which measures world bounds and would be misled by
    // a tilt.
    ghost.SetPosition(Object().Position());
    ghost.SetRotation(noRotation);
    ghost.layer = ghostLayer;
    if (ghostMaterialMode) ChangeGhostMaterial(ghost);
    if (resetRotationAfterPlace) objectSnapCurrentRotaion = 0;

    Vec3 pivotOffset{0};
    usingFakePivot = !isPivotInBase(ghost, pivotOffset);
    ghostObjInstance = usingFakePivot ? CreateBasePivot(ghost, pivotOffset) : ghost;
}

void ObjectPlacer::DestroyGhostObject() {
    if (ghostObjInstance) ghostObjInstance->Destroy();
    ghostObjInstance = nullptr;
    usingFakePivot = false;
}

void ObjectPlacer::MoveGhostObject() {
    if (!ghostObjInstance || !cam) return;
    const auto hit = Raycast(ToolRay(*cam, *player, placeInScreenCenter), maxPlaceDistance, groundLayer);
    // Off the ground, or out of reach, the ghost stays where it last was.
    if (!hit) return;
    ghostObjInstance->SetPosition(hit->point);
    AlignGhostToSurface(*ghostObjInstance, hit->normal);
    // Worked out after the ghost has moved, so the new angle shows from the next step on.
    if (faceMe) objectSnapCurrentRotaion = GetFaceToRotation(Object(), *ghostObjInstance);
}

void ObjectPlacer::PlaceGhostObject() {
    if (!ghostObjInstance) {
        Log::Debug("Unable to spawn object, ghost reference is null!");
        return;
    }
    // Must come before the pose is copied: the helper parent stands at the model's base, so its
    // position would put the piece off by the pivot offset.
    if (usingFakePivot) ghostObjInstance = ghostObjInstance->Get<PivotHelper>()->DeletePivot();
    CreateModelData(objectToPlace->model, objectToPlace->itemID);
    // Destroys the used ghost, so it has to follow `CreateModelData`, which still reads its pose.
    CreateGhostObject();
}

void ObjectPlacer::AlignGhostToSurface(SceneObject& itemToAlign, Vec3 hitNormal) const {
    // The turn about the upright axis applies first and the tilt onto the surface second, so on a
    // slope the item turns about the surface normal.
    itemToAlign.SetRotation(RotationBetween(upAxis, hitNormal) * FromEuler({0, objectSnapCurrentRotaion, 0}));
}

void ObjectPlacer::ChangeGhostMaterial(SceneObject& g) const {
    PaintOver(g, Hub().GhostMaterial);
    // Done here and not in `CreateGhostObject`, so a ghost keeps its box colliders when
    // `ghostMaterialMode` is off.
    for (BoxCollider* collider : g.GetAllInChildren<BoxCollider>(true)) collider->Destroy();
}

float ObjectPlacer::GetFaceToRotation(const SceneObject& target, const SceneObject& other) {
    // Only the yaw is kept, so a difference in height doesn't tilt the item.
    return ToEuler(LookRotation(DirectionOf(target.Position() - other.Position(), forwardAxis))).y;
}

bool ObjectPlacer::isPivotInBase(SceneObject& item, Vec3& pivotOffset) {
    pivotOffset = Vec3(0);
    const Renderer* renderer = MeasuringRenderer(item);
    // With nothing to measure, the pivot is taken as it is and no helper is made.
    if (!renderer) return true;
    const Bounds bounds = renderer->WorldBounds();
    const float halfHeight = bounds.Extents().y;
    const Vec3 fromCentre = item.Position() - bounds.Centre();
    // For a model 3 high, `halfHeight` is 1.5 and the pivot must lie at least 1 from the centre,
    // on the lower side. A pivot at the bottom passes with 1.5. One at the centre fails and gets
    // an offset of 1.5 up; one at the top gets 3.
    if (glm::length(fromCentre) >= 2 * halfHeight / 3 && fromCentre.y < 0) return true;
    pivotOffset = fromCentre + upAxis * halfHeight;
    return false;
}

SceneObject& ObjectPlacer::CreateBasePivot(SceneObject& item, Vec3 pivotOffset) {
    SceneObject& pivot = Service<Scene>().Root().AddChild("Temp_Ghost_Pivot_Parent");
    // `PlaceGhostObject` finds the helper through this component when it takes the parent away
    // again.
    pivot.Add<PivotHelper>();
    item.SetParent(pivot, true);
    // Puts the bottom centre of the bounds on the parent's origin, which is the point that
    // `MoveGhostObject` sets on the ground.
    item.localPosition = pivotOffset;
    return pivot;
}

// Needs a live ghost, as the pose is read from it.
SceneObject& ObjectPlacer::CreateModelData(const ObjectTemplate& modelData, int roomItemID) {
    SceneObject& piece = modelData.Instantiate();
    piece.SetPosition(ghostObjInstance->Position());
    piece.SetRotation(ghostObjInstance->Rotation());
    piece.layer = pieceLayer;
    auto& item = piece.Add<RoomItemObject>();
    item.roomItemID = roomItemID;
    // Follows the pose and the id, so that both are in place when the save data is updated.
    item.UpdateSaveData();
    // `Pieces` looks under `createRoot`, so this is what makes the piece count towards the limit
    // and be saved.
    if (createRoot) piece.SetParent(*createRoot, true);
    return piece;
}

// Needs no ghost and checks no limit. The piece joins `createRoot` before its record is applied.
void ObjectPlacer::LoadData(const RoomItemDataRow& row, const RoomSaveData& loadData) {
    SceneObject& piece = row.model.Instantiate();
    piece.Visit(true, [](SceneObject& part) { part.layer = pieceLayer; });
    if (createRoot) piece.SetParent(*createRoot, true);
    auto& item = piece.Add<RoomItemObject>();
    item.roomItemID = row.itemID;
    item.Load(loadData);
}

// Gathered from the scene on each call. No list is kept that would have to follow pieces as they
// come and go.
std::vector<RoomItemObject*> ObjectPlacer::Pieces() const {
    return createRoot->GetAllInChildren<RoomItemObject>();
}

void ObjectPlacer::SetPlaceMode(PlaceMode mode) {
    // Any other value leaves the setting as it was.
    if (mode == PlaceMode::mousePos || mode == PlaceMode::screenCenter)
        placeInScreenCenter = mode == PlaceMode::screenCenter;
}

void ObjectPlacer::SetRotaionMode(RotationMode mode) {
    // The range check relies on `snap` being the first and `continuous` the last of the modes.
    // Choosing `snap` turns both flags off, and no mode turns on both, which `Start` also rules
    // out.
    if (mode < RotationMode::snap || mode > RotationMode::continuous) return;
    faceMe = mode == RotationMode::facePlacer;
    useContinuousRotation = mode == RotationMode::continuous;
}

}  // namespace Kardoset
