/*
 * Chooses the screen point through which the furniture ghost is aimed. Watches on the build mode
 * and on the ghost decide when hovering resumes and when a search starts. The search tries a grid
 * of points, really moving the ghost to each through `Aim`, and adds up costs for distance,
 * surface and crowding. The cost methods read the ghost's present pose and the pointer, so they
 * are only meaningful right after `Aim`. The cheapest point is aimed at again in the end.
 */
#include "rooms/editor/ToolPointer.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scripting/WalkControls.h"
#include "platform/services/Screen.h"
#include "rooms/Kardoset/KardosetSettingData.h"
#include "rooms/Kardoset/ObjectPlacer.h"
#include "rooms/Kardoset/RoomItemObject.h"

namespace {

// In shares of the screen, from its bottom left.
constexpr Rect clearOfControls{{0.14f, 0.3f}, {0.86f, 0.8f}};
constexpr Vec2 besideAvatar{0.23f, 0.47f};

// Both ends are included, so a search tries 25 by 25 points, 625 in all.
constexpr int searchSteps = 24;
constexpr Vec3 avatarSize{1.3f, 1.7f, 1};
/// Things that share no more than this merely touch.
constexpr float touching = 0.04f;

/// What speaks against a spot for a new ghost. Each drawback outweighs the ones above it.
namespace cost {
/// For the screen's width and height. A ghost in front of a piece or behind it is harder to tell apart than one beside
/// it.
constexpr Vec2 step{0.2f, 1};
// Even the longest way from `besideAvatar`, to the corner at 0.86 and 0.8, costs only about 0.35,
// less than this. The values double so that sums keep their order: near the avatar on the floor is
// 3, still less than 4 for being inside something.
constexpr float nearAvatar = 1;
constexpr float floorInstead = 2;
constexpr float inSomething = 4;
constexpr float otherSurface = 8;
constexpr float onLastPiece = 16;
}  // namespace cost

InputPlayer& Pointer() {
    return Service<Input>().FirstPlayer();
}

bool Overlap(const Bounds& a, const Bounds& b, float byMoreThan) {
    return glm::all(glm::lessThan(a.min + byMoreThan, b.max)) && glm::all(glm::lessThan(b.min + byMoreThan, a.max));
}

}  // namespace

void ToolPointer::Start() {
    using BUILD_MODE = KardosetSettingData::BUILD_MODE;
    // From a press in the room on, the point stays until the mode changes or a new ghost appears.
    Subscribe(controls->viewArea->pointerDown, [](const PointerEvent&) { Pointer().worldPointerFollowsHover = false; });
    Watch([] { return KardosetSettingData::Instance()->mode; },
          [this](BUILD_MODE mode) {
              controls->dragTurnsCamera = mode == BUILD_MODE::NONE;
              Pointer().worldPointerFollowsHover = true;
          });
    Watch([this] { return placer->ghostObjInstance.Get(); },
          [this](const SceneObject* ghost) {
              if (ghost) AimNewGhost();
          });
}

void ToolPointer::OnDestroy() {
    // The flag belongs to the input player, not to this component, so a false value would
    // otherwise outlast it.
    Pointer().worldPointerFollowsHover = true;
}

void ToolPointer::AimNewGhost() {
    Pointer().worldPointerFollowsHover = true;
    // A ghost that comes with the place action follows the piece just placed, if there is one.
    const std::vector<RoomItemObject*> pieces = placer->Pieces();
    const SceneObject* lastPiece =
        Pointer().WasPressed(placer->placeKey) && !pieces.empty() ? &pieces.back()->Object() : nullptr;
    const Vec2 screen = Service<Screen>().Size();
    // The pointer is in pixels and the search in shares of the screen, hence the division here and
    // the multiplication before each `Aim`.
    const Vec2 wanted = lastPiece ? Pointer().worldPointer / screen : besideAvatar;

    Vec2 best = wanted;
    float lowestCost = std::numeric_limits<float>::infinity();
    for (int row = 0; row <= searchSteps; ++row) {
        for (int column = 0; column <= searchSteps; ++column) {
            const Vec2 spot =
                glm::mix(clearOfControls.min, clearOfControls.max, Vec2(column, row) / float(searchSteps));
            Aim(spot * screen);
            const float total =
                glm::length((spot - wanted) * cost::step) + SurfaceCost(lastPiece) + CrowdingCost(lastPiece);
            // Of equally cheap spots the first is kept, which is the lowest, and in one row the
            // leftmost.
            if (total >= lowestCost) continue;
            lowestCost = total;
            best = spot;
        }
    }
    // The search has left the ghost at the last point tried, so it has to be moved back to the
    // best one.
    Aim(best * screen);
}

void ToolPointer::Aim(Vec2 point) {
    Pointer().worldPointer = point;
    placer->MoveGhostObject();
}

float ToolPointer::SurfaceCost(const SceneObject* lastPiece) const {
    const SceneObject& ghost = *placer->ghostObjInstance;
    const auto standsLike = [&ghost](const SceneObject& other) {
        // Same surface means nearly the same up direction, within about 8 degrees, and less than
        // 0.1 apart along it. Distance along the surface doesn't matter.
        return glm::dot(ghost.Up(), other.Up()) > 0.99f &&
               std::abs(glm::dot(ghost.Position() - other.Position(), other.Up())) < 0.1f;
    };
    if (lastPiece && standsLike(*lastPiece)) return 0;
    return standsLike(controls->character->Object()) ? cost::floorInstead : cost::otherSurface;
}

float ToolPointer::CrowdingCost(const SceneObject* lastPiece) const {
    const auto* renderer = placer->ghostObjInstance->GetInChildren<Renderer>();
    // A ghost without a renderer has no bounds to compare, so crowding adds nothing.
    if (!renderer) return 0;
    const Bounds needed = renderer->WorldBounds();
    const Vec3 avatarCentre = controls->character->Object().Position() + upAxis * avatarSize / 2.f;
    const bool isNearAvatar =
        Overlap(needed, Bounds::Around(avatarCentre, avatarSize), touching) || IsBehindAvatar(Pointer().worldPointer);

    bool isInSomething = false;
    for (const BoxCollider* box : BoxCollider::All()) {
        // Only colliders on the placer's ground layers count as obstacles.
        if (!placer->groundLayer.Has(box->Object().layer)) continue;
        const Bounds taken = Bounds::Around(box->centre, box->size).Transformed(box->Object().WorldMatrix());
        // Even touching the last piece is too near: a flat ghost would lie on it unseen.
        if (&box->Object() == lastPiece && Overlap(needed, taken, -touching)) return cost::onLastPiece;
        isInSomething |= Overlap(needed, taken, touching);
    }
    return (isNearAvatar ? cost::nearAvatar : 0) + (isInSomething ? cost::inSomething : 0);
}

// Compares on the screen only, without depth, so a point over the avatar counts even if the ghost
// stands in front of it.
bool ToolPointer::IsBehindAvatar(Vec2 point) const {
    const Camera& camera = *placer->cam;
    const Vec3 feet = controls->character->Object().Position();
    // Half the width, 0.65, along the camera's own right, so the rectangle spans the avatar from
    // whichever side it is seen.
    const Vec3 aside = camera.Object().Right() * avatarSize.x / 2.f;
    return Rect{camera.WorldToScreenPoint(feet - aside), camera.WorldToScreenPoint(feet + aside + upAxis * avatarSize)}
        .Contains(point);
}
