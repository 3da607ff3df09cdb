/*
 * Computes the texture offset afresh from the loop's clock each frame, so the frame rate doesn't
 * affect the speed.
 */
#include "foundation/scenes/UW.h"

#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

void UW::Start() {
    EveryFrame([this, renderer = Ref(Object().Get<Renderer>())] {
        renderer->OwnMaterial()->SetMainTextureOffset(static_cast<float>(Loop().Now()) * Vec2(ScrollX, ScrollY));
    });
}
