/*
 * Runs remove mode: every frame it reads the player's actions and, while the mode is on, casts a
 * ray, paints the object it hits with the hub's delete material and destroys that object on the
 * delete action. The pick and its original materials belong together: ChangeSelectMaterial records
 * them, and DropPick puts them back before forgetting the pick. The placer and the selector are
 * taken from the same scene object, and the placer also supplies the player whose input is read.
 */
#include "rooms/Kardoset/ObjectRemover.h"

#include "platform/physics/Physics.h"
#include "platform/render/OutlineEffect.h"
#include "rooms/Kardoset/KardosetSettingData.h"
#include "rooms/Kardoset/ObjectPlacer.h"
#include "rooms/Kardoset/ObjectSelector.h"
#include "rooms/Kardoset/ToolRay.h"
#include "rooms/PaintOver.h"

namespace Kardoset {

void ObjectRemover::Start() {
    if (!cam) cam = Camera::Main();
    if (cam) {
        camT = cam->Object();
    } else {
        Log::Warning("Missing Camera, please add one");
    }
    object_placer = Object().Get<ObjectPlacer>();
    object_selector = Object().Get<ObjectSelector>();
    EveryFrame([this] { ReadActions(); });
}

void ObjectRemover::ReadActions() {
    const InputPlayer& player = *object_placer->player;
    KardosetSettingData& hub = *KardosetSettingData::Instance();
    if (player.WasPressed(removeModeStartKey)) {
        hub.PlayClickSound("ClickSE");
        Activate(true);
    }
    // Checked after the start action, so if both come in one frame the mode ends up off.
    if (player.WasPressed(removeModeEndKey)) Activate(false);
    if (!isEnabled) return;

    // The pick is refreshed before the delete action is read, so a deletion acts on this frame's
    // target.
    UpdateSelectedObject();
    if (player.WasPressed(Delete_key)) {
        deleteSelectedObject();
        hub.PlayClickSound("RemoveSE");
        // The piece is still counted until the frame ends.
        NextFrame([] { KardosetSettingData::Instance()->UpdateLimitText(); });
    }
}

void ObjectRemover::Activate(bool val) {
    isEnabled = val;
    if (!val) {
        DropPick();
    } else if (shouldDisablePlacer) {
        object_placer->Toggle(false);
        object_selector->Toggle(false);
    }
    KardosetSettingData::Instance()->mode =
        val ? KardosetSettingData::BUILD_MODE::REMOVE : KardosetSettingData::BUILD_MODE::NONE;
}

void ObjectRemover::UpdateSelectedObject() {
    if (!cam) return;
    const auto hit = Raycast(ToolRay(*cam, *object_placer->player, removeInScreenCenter), maxHitDistance, hitLayers);
    // An unchanged target returns here, which spares restoring and repainting its materials every
    // frame.
    if (hit && (hit->object == selected_object || hasIgnoreTag(hit->object->tag))) return;
    DropPick();
    if (!hit) return;
    selected_object = hit->object;
    ChangeSelectMaterial(*selected_object);
}

void ObjectRemover::ChangeSelectMaterial(SceneObject& g) {
    tmpMaterialList.clear();
    // The copies must be taken before PaintOver, or the record would hold the delete material.
    for (Renderer* renderer : g.GetAllInChildren<Renderer>())
        tmpMaterialList.push_back({renderer, renderer->materials});
    PaintOver(g, KardosetSettingData::Instance()->DeleteMaterial);
}

void ObjectRemover::ResetMaterial() {
    if (!selected_object) return;
    for (const auto& [ren, mat] : tmpMaterialList) {
        if (ren) ren->materials = mat;
    }
}

void ObjectRemover::DropPick() {
    // The order matters, since ResetMaterial does nothing once the pick is null.
    ResetMaterial();
    ResetSelectedObject();
}

void ObjectRemover::deleteSelectedObject() {
    if (!selected_object) return;
    Log::Debug("Removed {}", selected_object->name);
    selected_object->Destroy();
}

bool ObjectRemover::hasIgnoreTag(std::string_view obj_tag) const {
    return std::ranges::find(ignoredTags, obj_tag) != ignoredTags.end();
}

void ObjectRemover::RemoveIgnoreTag(std::string_view tag) {
    // Only the first match goes, so a tag that was added twice is still ignored after one removal.
    if (const auto found = std::ranges::find(ignoredTags, tag); found != ignoredTags.end()) ignoredTags.erase(found);
}

void ObjectRemover::SetOutlineColor(Color color) {
    if (auto* outline = cam->Object().Get<OutlineEffect>()) {
        outline->lineColors.front() = color;
    } else {
        Log::Error("Unable to change outline color, missing component");
    }
}

}  // namespace Kardoset
