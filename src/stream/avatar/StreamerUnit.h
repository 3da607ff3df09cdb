#pragma once

#include <memory>

#include "stream/avatar/Performer.h"

class StreamerData;

/// The root of every streamer model. It plays rows on a rival, a collaboration partner or the room editor's marker;
/// on the player's avatar it only holds the parts that the `AnimationManager` works.
class StreamerUnit : public Component, public Performer {
public:
    /// The ladder entry that a rival or a partner shows. Its row's idle is the one returned to.
    std::shared_ptr<StreamerData> data;
    bool isCustomPlayer = false;

    StreamerUnit() : Performer(static_cast<Component&>(*this)) {}

    /// Takes the object's animation player, adding one when there is none.
    void Init();
    /// The face changes only in a battle.
    void PlayAnim(AnimationDataRowPtr aninData, bool faceReset);
    /// Plays the row, without a face reset, unless its clip is already playing.
    void PlayUnlessPlaying(const AnimationDataRowPtr& row);
    void OnAnimationEnd() override { PlayDefaultAnimation(); }
    void PlayDefaultAnimation() override;
    void SetCustomShape(const std::string& shapeName, float value) override;
    /// Destroys the model.
    void Delete();

private:
    void Start() override { StartCueDriver(); }
};
