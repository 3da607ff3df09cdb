#pragma once

#include <vector>

#include "platform/reactive/Routine.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

/// Plays texture sheets as flipbooks, one after another, on its object's renderer.
class AnimatedTexture : public Component {
public:
    enum class TMap { Main, Emission };
    enum class TOrder { Order, PingPong, Random };

    struct TAnimation {
        TexturePtr AnimTexture;
        TOrder FramesOrder = TOrder::Order;
        int PlayCount = 1;
        /// The sheet's columns and rows.
        int XTiles = 1;
        int YTiles = 1;
        float FPS = 25;
    };

    // Nothing reads these two: a flipbook plays whenever its object is active, and its animations repeat.
    bool PlayOnStart = true;
    bool Loop = true;
    TMap Map = TMap::Main;
    TOrder AnimationsOrder = TOrder::Order;
    std::vector<TAnimation> Animations;

    /// For authoring: adds a default animation to fill in.
    void Reset() { Animations.emplace_back(); }
    void AnimationsStart();
    void AnimationsStop() {}

private:
    void OnRunningChanged(bool running) override;
    /// Moves on to the next animation. False when that one can't be played, which ends the chain.
    bool AnimationsNext();
    Routine Flip();
    void ShowSheet();
    Vec2 FrameOffset(int pass, int frame, Vec2 step, Vec2 previous) const;

    TAnimation anim;
    int animID = -1;
    /// Walking the list backwards.
    bool pong = false;
    std::shared_ptr<Material> mat;
    TexturePtr lastText;
    bool isPlay = false;
    Subscription flipbook;
};
