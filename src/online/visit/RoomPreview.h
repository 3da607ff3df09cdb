#pragma once

#include "online/api/ServerRecords.h"
#include "platform/scene/Component.h"

class BattleMessage;
class CanvasGroup;
class CharacterChangeModel;
class Label;

/// The controller of a visit. It rebuilds the room of `serverData.roomTargetID` from the server's snapshot, shows its
/// likes, now and then fetches an earlier visitor's walk for the ghost, and uploads the player's own on leaving.
/// Nothing of the room gets into the save.
class RoomPreview : public Component {
public:
    /// The visitor's character.
    Ref<CharacterChangeModel> modelChange;
    /// The owner's character.
    Ref<CharacterChangeModel> modelChangeTarget;
    /// The owner's speech bubble, which the scene's scripted events show.
    Ref<BattleMessage> message;
    Ref<Label> chNameLabel;
    Ref<Label> likeCountLabel;
    Ref<CanvasGroup> loadingCanvas;

    /// A like was given during this visit.
    bool isSendLike = false;
    std::optional<ServerSaveData> loadData;

    RoomPreview() { startOrder = StartOrder::Controller; }

    void SetLike();
    /// Goes back to the stream.
    void ChangeGameScene();

private:
    void Start() override;

    void LoadUserData();
    void ShowRoom(const ServerSaveData& room);
    void ShowOwner(const ServerSaveData& room);
    /// A round of the like loop, which one time in three goes on to `LoadMoveData` and from there to the next round.
    void GetLike();
    void LoadMoveData();
    void Replay(const std::string& reply);
    void CountOwnLike();
    void ChangeScene();
};
