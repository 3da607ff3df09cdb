#pragma once

#include "foundation/scenes/SceneSingleton.h"
#include "stream/avatar/StreamerDataRow.h"

/// Builds the player's avatar in the stream scene, from the default look or a skin, and hands it to the
/// `AnimationManager`. There is one avatar at a time.
class CustomPlayerManager : public SceneSingleton<CustomPlayerManager> {
public:
    /// Where the avatar stands while streaming, and in a battle.
    Ref<SceneObject> nomalRoot;
    Ref<SceneObject> battleRoot;
    StreamerDataRowPtr defaultPlayerData;
    /// The row played first on every new avatar.
    AnimationDataRowPtr idleClip;

    /// The avatar's own copy of the row it wears.
    StreamerDataRowPtr currentData;
    Ref<SceneObject> currentPlayer;

    /// Replaces the avatar. A row without a model leaves it as it is.
    void CreatePlayer(const StreamerDataRowPtr& targetData);
    /// Wears that streamer's look; an unknown id leaves the avatar as it is.
    void LoadData(int streamerID);
    void ResetPlayer() { CreatePlayer(defaultPlayerData); }
};
