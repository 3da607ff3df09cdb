#pragma once

#include <string>

#include "platform/math/Math.h"

class SceneObject;

/// The room's one set of coordinates, the same in the stream, the editor and a visit. The window and the streaming
/// corner are on the wall at -Z, and characters who stand unturned have their backs to it.
namespace room {

inline constexpr float floorY = -5.68f;
inline constexpr float height = 4.5f;
inline constexpr float ceilingY = floorY + height;
/// The walls stand this far from the middle, on X and on Z.
inline constexpr float halfWidth = 5;

/// Walls, floor, ceiling and what is built in.
inline constexpr int shellLayer = 8;
inline constexpr int furnitureLayer = 9;

struct Pose {
    Vec3 position;
    /// Euler degrees.
    Vec3 angles{0};
};

inline constexpr Pose avatarSpot{{0, floorY, -1.2f}};
inline constexpr Pose partnerSpot{{-1.06f, floorY, -1.55f}, {0, 14, 0}};
inline constexpr Pose battleAvatarSpot{{-0.64f, floorY, -1.2f}, {0, 32, 0}};
inline constexpr Pose rivalSpot{{0.64f, floorY, -1.2f}, {0, -32, 0}};

/// With the default field of view, the avatar reaches from a third to three quarters of the way down the window.
inline constexpr Pose streamCamera{{0, floorY + 1.5f, 2.4f}, {-8.5f, 0, 0}};

/// A new child of `parent` that stands in that pose in the world.
SceneObject& AddSpot(SceneObject& parent, std::string name, const Pose& pose);

}  // namespace room
