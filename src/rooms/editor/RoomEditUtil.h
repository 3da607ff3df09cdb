#pragma once

#include "foundation/scenes/SceneSingleton.h"
#include "platform/render/Material.h"
#include "stream/avatar/AnimationDataRow.h"

class Button;
class Camera;
class CanvasGroup;
class CharacterChangeModel;
class Label;
class ResolutionConverter;

/// The controller of the room editor. It rebuilds the saved room, shows the player's diamonds, likes and standing spot,
/// and saves when the editor is left or the game is closed. Losing focus saves nothing.
class RoomEditUtil : public SceneSingleton<RoomEditUtil> {
public:
    Ref<Camera> mainCam;
    /// Looked through while `previewButton` is held.
    Ref<Camera> previewCamera;
    Ref<Button> previewButton;
    /// The quality option sets their weight.
    std::vector<Ref<ResolutionConverter>> rc;

    /// The walking avatar. Its first child is its model.
    Ref<SceneObject> playerObject;
    Ref<CharacterChangeModel> modelChange;
    Ref<Button> playerHideButton;
    /// True while the avatar is shown, whatever the name suggests.
    bool isHide = true;

    /// The marker of the spot where visitors find the room's owner.
    Ref<SceneObject> playerShadow;
    MaterialPtr shadowMaterial;
    AnimationDataRowPtr idleAnim;

    Ref<Label> chNameLabel;
    Ref<Label> premiumMoneyLabel;
    Ref<SceneObject> likeRoot;
    Ref<Label> likeCountLabel;
    Ref<CanvasGroup> loadingCanvas;

    RoomEditUtil() { startOrder = StartOrder::Controller; }

    /// Stores the standing spot and the room.
    void Save();
    /// Saves and goes back to the stream.
    void ChangeGameScene();
    /// Stores an empty room in plain materials, and starts the editor again. Purchases are kept.
    void RoomAllRemove();

    /// Puts the marker where the avatar stands, making it first if need be.
    void SetPlayerShadow();
    void ChangeGhostMaterial(SceneObject& g) const;
    void ChangeSpringBoneEnabled(bool val);

    void UpdatePremiumMoney();
    void UpdateChannelName();
    /// Asks the server, and shows the count if one arrives.
    void GetLike();

private:
    void Start() override;
    void LoadRoomAndWallets();
    void WireButtons();
    void WearSkin();
    void RestoreStandingSpot();
    void AskForLikes();
    void ShowPreview(bool show);
};
