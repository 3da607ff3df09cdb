#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/render/RenderTarget.h"
#include "platform/scene/Component.h"
#include "rooms/materials/RoomMaterialDataList.h"

class Renderer;

/// A development aid: writes what a camera has drawn into a render target as the icon of a streamer, a piece of
/// furniture or a material.
class IconCaptureManager : public Component {
public:
    RenderTargetPtr RenderTextureRef;
    std::string path = "Assets/GameData/Img/ItemImg/";
    /// The model under it plays `clip`.
    Ref<SceneObject> charaRootArea;
    AnimationClipPtr clip;
    const RoomMaterialDataList* matData = nullptr;
    Ref<Renderer> planeTarget;
    int matCurrentID = 0;

    void SavePng(int itemid) const;
    /// Under the game's data folder.
    void ItemSavePng(int itemid) const;
    /// Shows the material `matCurrentID` on the plane, captures it a frame later and goes on to the next id.
    void MatSavePng();

private:
    void Start() override;
    void Write(const std::string& file) const;
};
