#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class PointerTarget;
class WalkControls;
namespace Kardoset {
class ObjectPlacer;
}

/// Looks after the point on the screen that the furniture tools aim through.
///
/// While a tool is on, a drag over the room aims instead of turning the camera. A mouse aims by hovering until it is
/// pressed in the room; then the point stays, so that the way to a button doesn't drag the ghost along. A new ghost is
/// aimed at free floor in view, and the ghost after a placed piece at the free space beside that piece.
class ToolPointer : public Component {
public:
    Ref<Kardoset::ObjectPlacer> placer;
    Ref<WalkControls> controls;

private:
    void Start() override;
    void OnDestroy() override;
    void AimNewGhost();
    void Aim(Vec2 point);
    // What speaks against the ghost's present pose. `lastPiece` is the piece that it follows, if it does.
    float SurfaceCost(const SceneObject* lastPiece) const;
    float CrowdingCost(const SceneObject* lastPiece) const;
    bool IsBehindAvatar(Vec2 point) const;
};
