/*
 * Runs a coroutine that moves a tile-sized window over texture sheets. When the component starts
 * running, `AnimationsStart` takes the renderer's own material and launches `Flip`, which has
 * `AnimationsNext` choose a sheet, shows it and steps through its frames. The chain goes on until
 * a chosen animation can't be played or the component stops running.
 */
#include "stream/effects/AnimatedTexture.h"

#include <utility>

#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Random.h"

void AnimatedTexture::OnRunningChanged(bool running) {
    if (!running) flipbook.Cancel();
    // The exchange stores the new state and yields the old one, so a repeated "running" doesn't
    // restart the flipbook.
    if (!std::exchange(isPlay, running) && running) AnimationsStart();
}

void AnimatedTexture::AnimationsStart() {
    if (Animations.empty()) return;
    mat = Ref(Object().Get<Renderer>())->OwnMaterial();
    lastText = mat->GetTexture("_EmissionMap");
    animID = -1;
    pong = false;
    if (AnimationsOrder == TOrder::PingPong && Animations.size() < 2) AnimationsOrder = TOrder::Order;
    flipbook.Cancel();
    flipbook = Run(Flip());
}

bool AnimatedTexture::AnimationsNext() {
    const int count = static_cast<int>(Animations.size());
    switch (AnimationsOrder) {
        case TOrder::Order: animID = (animID + 1) % count; break;
        case TOrder::Random: animID = Service<Random>().Int(0, count); break;
        case TOrder::PingPong:
            if (const int next = animID + (pong ? -1 : 1); next >= 0 && next < count) {
                animID = next;
            } else {
                // At either end only the direction turns and the index stays, so the end
                // animations play twice in a row: three of them run 0, 1, 2, 2, 1, 0, 0, 1.
                pong = !pong;
            }
            break;
    }
    anim = Animations[animID];
    // These checks keep `Flip` from dividing by zero, and from looping forever without a wait when
    // an animation has no frames or passes.
    return anim.AnimTexture && anim.FPS > 0 && anim.PlayCount > 0 && anim.XTiles > 0 && anim.YTiles > 0;
}

Routine AnimatedTexture::Flip() {
    while (AnimationsNext()) {
        ShowSheet();
        // The size of one tile as a share of the sheet: 4 columns and 2 rows give (0.25, 0.5).
        const Vec2 step = 1.f / Vec2(anim.XTiles, anim.YTiles);
        Vec2 offset(0, 1 - step.y);
        for (int pass = 0; pass < anim.PlayCount; ++pass) {
            for (int frame = 0; frame < anim.XTiles * anim.YTiles; ++frame) {
                offset = FrameOffset(pass, frame, step, offset);
                mat->SetVector(Map == TMap::Emission ? "_EmissionMapScaleOffset" : "_MainTex", Vec4(step, offset));
                co_await Wait::Seconds(1.0 / anim.FPS);
            }
        }
    }
}

void AnimatedTexture::ShowSheet() {
    if (anim.AnimTexture == lastText) return;
    lastText = anim.AnimTexture;
    mat->SetTexture(Map == TMap::Emission ? "_EmissionMap" : "_MainTex", lastText);
}

Vec2 AnimatedTexture::FrameOffset(int pass, int frame, Vec2 step, Vec2 previous) const {
    if (anim.FramesOrder == TOrder::Random) {
        const int columns = Service<Random>().Int(0, anim.XTiles - 1);
        const int rows = Service<Random>().Int(0, anim.YTiles - 1);
        // A random frame jumps by whole tiles from the previous offset, so it stays on the grid
        // but can pass 1, where it relies on the texture repeating.
        return previous + step * Vec2(columns, rows);
    }
    const Vec2 way = step * Vec2(frame % anim.XTiles, frame / anim.XTiles);
    // Odd passes run the frames backwards: on a 4 by 2 sheet frame 0 is at (0.75, 0), where frame
    // 7 of an even pass lies.
    if (anim.FramesOrder == TOrder::PingPong && pass % 2 == 1) return {1 - step.x - way.x, way.y};
    // The first row has the highest y offset, hence the subtraction. On a 4 by 2 sheet frame 0 is
    // at (0, 0.5) and frame 5 at (0.25, 0).
    return {way.x, 1 - step.y - way.y};
}
