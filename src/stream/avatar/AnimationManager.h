#pragma once

#include "foundation/scenes/SceneSingleton.h"
#include "stream/avatar/Performer.h"

class AudioSource;

/// Animates the player's avatar: motion, voice, expression and cues. Three quarters through a row the face relaxes
/// and, unless the row loops, the avatar fades back to its idle clip.
class AnimationManager : public SceneSingleton<AnimationManager>, public Performer {
public:
    /// The idle row that is returned to.
    AnimationDataRowPtr defaultClip;
    /// Speaks for an avatar without lip-sync.
    Ref<AudioSource> voiceAudio;

    AnimationManager() : Performer(static_cast<Component&>(*this)) {}

    /// A voice that is still speaking is cut only with `voiceOverRide`. `mute` silences it until the next voiced row.
    void PlayAnim(AnimationDataRowPtr playAnimData, bool faceReset, bool voiceOverRide, bool mute);
    /// Whether the avatar shows that row's clip with nothing else mixed in.
    bool IsSameAnimationPlayed(const AnimationDataRowPtr& checkAnim) const;
    void OnAnimationEnd() override;
    void PlayDefaultAnimation() override;

    /// The name of the first blend shape of the face that ends with `shapeName`; empty when there is none.
    std::string GetBlendShapeIndex(const SceneObject* targetObject, const std::string& shapeName) const;
    AnimationClipPtr GetCurrentClip() const;

private:
    void Start() override { StartCueDriver(); }
    void Speak(const AnimationDataRow& row, bool voiceOverRide, bool mute);
};
