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

constexpr int searchSteps = 24;
/// A step up or down the screen counts as longer, since a ghost in front of a piece or behind it is hard to tell apart.
constexpr Vec2 stepCost{1, 3};
constexpr Vec3 avatarSize{1.3f, 1.7f, 1};
/// Things that share no more than this merely touch.
constexpr float touching = 0.04f;

InputPlayer& Pointer() {
    return Service<Input>().FirstPlayer();
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThan(a.min + touching, b.max)) && glm::all(glm::lessThan(b.min + touching, a.max));
}

}  // namespace

void ToolPointer::Start() {
    using BUILD_MODE = KardosetSettingData::BUILD_MODE;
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
    Pointer().worldPointerFollowsHover = true;
}

void ToolPointer::AimNewGhost() {
    Pointer().worldPointerFollowsHover = true;
    const bool followsPiece = Pointer().WasPressed(placer->placeKey);
    const Vec2 wanted = followsPiece ? Pointer().worldPointer : besideAvatar * Service<Screen>().Size();
    if (followsPiece) {
        const SceneObject& piece = placer->Pieces().back()->Object();
        if (AimAtFreeSpot(wanted, {piece.Position(), piece.Up()})) return;
    }
    if (!AimAtFreeSpot(wanted, {controls->character->Object().Position(), upAxis})) Aim(wanted);
}

bool ToolPointer::AimAtFreeSpot(Vec2 wanted, const Surface& surface) {
    std::optional<Vec2> best;
    const auto cost = [wanted](Vec2 point) { return glm::length((point - wanted) * stepCost); };
    for (int row = 0; row <= searchSteps; ++row) {
        for (int column = 0; column <= searchSteps; ++column) {
            const Vec2 share =
                glm::mix(clearOfControls.min, clearOfControls.max, Vec2(column, row) / float(searchSteps));
            const Vec2 point = share * Service<Screen>().Size();
            if ((best && cost(point) >= cost(*best)) || IsBehindAvatar(point)) continue;
            Aim(point);
            if (GhostFits(surface)) best = point;
        }
    }
    if (best) Aim(*best);
    return best.has_value();
}

void ToolPointer::Aim(Vec2 point) {
    Pointer().worldPointer = point;
    placer->MoveGhostObject();
}

bool ToolPointer::GhostFits(const Surface& surface) const {
    SceneObject& ghost = *placer->ghostObjInstance;
    const bool isOnSurface = glm::dot(ghost.Up(), surface.normal) > 0.99f &&
                             std::abs(glm::dot(ghost.Position() - surface.point, surface.normal)) < 0.1f;
    const auto* renderer = isOnSurface ? ghost.GetInChildren<Renderer>() : nullptr;
    if (!renderer) return false;

    const Bounds needed = renderer->WorldBounds();
    const Vec3 avatarCentre = controls->character->Object().Position() + upAxis * avatarSize / 2.f;
    if (Overlap(needed, Bounds::Around(avatarCentre, avatarSize))) return false;
    // Something flat overlaps nothing, so it must also not lie on the very piece that it follows.
    const auto under =
        Raycast({ghost.Position() + ghost.Up() * touching, -ghost.Up()}, 2 * touching, placer->groundLayer);
    if (under && under->object->Position() == surface.point) return false;
    return std::ranges::none_of(BoxCollider::All(), [&](const BoxCollider* box) {
        return placer->groundLayer.Has(box->Object().layer) &&
               Overlap(needed, Bounds::Around(box->centre, box->size).Transformed(box->Object().WorldMatrix()));
    });
}

bool ToolPointer::IsBehindAvatar(Vec2 point) const {
    const Camera& camera = *placer->cam;
    const Vec3 feet = controls->character->Object().Position();
    const Vec3 aside = camera.Object().Right() * avatarSize.x / 2.f;
    return Rect{camera.WorldToScreenPoint(feet - aside), camera.WorldToScreenPoint(feet + aside + upAxis * avatarSize)}
        .Contains(point);
}
