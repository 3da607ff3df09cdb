#pragma once

#include "platform/render/Material.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/SceneObject.h"

class Camera;
class Renderer;

namespace Kardoset {

class ObjectPlacer;
class ObjectSelector;

/// A renderer with the materials that it had before it was highlighted.
struct MaterialData {
    Ref<Renderer> ren;
    std::vector<MaterialPtr> mat;
};

/// The tool of remove mode. It highlights the object under the pointer, and deletes it on request.
class ObjectRemover : public Component {
public:
    /// The main camera when not set.
    Ref<Camera> cam;
    Ref<SceneObject> camT;
    Ref<ObjectPlacer> object_placer;
    Ref<ObjectSelector> object_selector;

    LayerMask hitLayers;
    std::vector<std::string> ignoredTags;
    float maxHitDistance = 10;
    bool removeInScreenCenter = false;
    /// Entering remove mode switches the placer and the selector off.
    bool shouldDisablePlacer = true;

    std::string removeModeStartKey = "RemoveStart";
    std::string removeModeEndKey = "RemoveEnd";
    std::string Delete_key;

    /// Remove mode is on.
    bool isEnabled = false;
    Ref<SceneObject> selected_object;
    std::vector<MaterialData> tmpMaterialList;

    /// Enters or leaves remove mode.
    void Activate(bool val);
    /// Picks what the pointer is over. An object with an ignored tag leaves the pick as it was.
    void UpdateSelectedObject();
    void ChangeSelectMaterial(SceneObject& g);
    /// Gives the pick its own materials back.
    void ResetMaterial();
    void ResetSelectedObject() { selected_object = nullptr; }
    void deleteSelectedObject();

    bool hasIgnoreTag(std::string_view obj_tag) const;
    void AddIgnoreTag(std::string tag) { ignoredTags.push_back(std::move(tag)); }
    void RemoveIgnoreTag(std::string_view tag);
    void ResetIgnoreTags() { ignoredTags.clear(); }
    /// Of the `OutlineEffect` on the camera.
    void SetOutlineColor(Color color);

private:
    void Start() override;
    void ReadActions();
    void DropPick();
};

}  // namespace Kardoset
