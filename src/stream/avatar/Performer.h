#pragma once

#include <string>

#include "platform/animation/AnimationPlayer.h"
#include "stream/avatar/AnimationDataRow.h"

class Eyes;
class LipSync;

/// What the avatar's manager and every other streamer model have in common: the parts of a model, and the way an
/// animation row moves its body, shapes its face and fires its cues. A step that needs an absent part is skipped.
class Performer {
public:
    Ref<AnimationPlayer> anim;
    Ref<LipSync> lipSync;
    Ref<Eyes> eyes;
    Ref<SkinnedMeshRenderer> faceMesh;
    Ref<BlendShapeConvert> shapeList;

    /// The last played row, which is the caller's own object, and its state. They stay when the row has ended.
    AnimationDataRowPtr tmpAnimData;
    Ref<AnimationState> tmpAnimState;

    /// Ends a row that was played with a face reset.
    virtual void OnAnimationEnd() = 0;
    /// Ends a row that was played without one.
    virtual void PlayDefaultAnimation() = 0;

    void ResetBlendShapes();
    /// Stops the blinking, then resets the face or shows that shape.
    void ChangeFace(const std::string& shapeName, bool isReset);
    virtual void SetCustomShape(const std::string& shapeName, float value);
    void TweenBlendShape(int index, float to, float time);

protected:
    /// Tweens and the cue driver end with `host`.
    explicit Performer(Component& host) : host(host) {}
    ~Performer() = default;

    void StartCueDriver();
    /// Makes the row the current one and fades to its clip. False when there is nothing to play.
    bool PlayMotion(AnimationDataRowPtr row, bool faceReset);
    void ShowExpression(SHAPE_TYPE shape);
    /// Lets the current row's cues fire again and, unless it loops, fades to the clip of `idle`.
    void EndMotion(const AnimationDataRowPtr& idle);

private:
    void FireCues();

    Component& host;
};
