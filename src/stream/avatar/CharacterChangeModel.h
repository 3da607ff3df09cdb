#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"

class CharacterAnimator;
class WalkingCharacter;

/// Dresses a walking character of the room scenes as a streamer.
class CharacterChangeModel : public Component {
public:
    /// The player's own character, or another player's: a room's owner or a replayed visitor.
    enum class MODE { PLAYER, TARGET };
    static constexpr int playerLayer = 11;

    MODE mode = MODE::PLAYER;
    /// The character that the player steers; a `TARGET` may have none.
    Ref<WalkingCharacter> character;
    Ref<WalkingCharacter> targetCharacter;
    Ref<CharacterAnimator> characterAnimator;
    /// The motion that the character stands in. Nothing reads it.
    AnimationClipPtr state;

    /// An unknown id gives the default look. The character's own animator takes the model over a frame later.
    void ChangeModel(int streamerID);
    static void ChangeLayer(SceneObject& object, int layerNo, bool needSetChildrens);

private:
    void Start() override;
};
