/*
 * Checks conversions and queries in space: rotations read as angles and back, rays against turned
 * boxes, and screen points turned into world points and back. The rotation test is plain
 * arithmetic. The other two place objects in the scene of a local engine and query them there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/services/Screen.h"

TEST(Space, EveryTurnOnEverySurfaceSurvivesBeingReadAsAngles) {
    for (const Vec3 normal : {upAxis, -upAxis, rightAxis, -rightAxis, forwardAxis, -forwardAxis}) {
        for (float yaw = -360; yaw <= 360; yaw += 45) {
            const Quat placed = RotationBetween(upAxis, normal) * FromEuler({0, yaw, 0});
            const Vec3 angles = ToEuler(placed);
            EXPECT_LT(glm::distance(placed * upAxis, normal), 1e-5f);
            // A quaternion and its negative are the same turn, hence the absolute value. Angles
            // are not compared, as near a pitch of 90 degrees several sets describe one turn.
            EXPECT_NEAR(std::abs(glm::dot(FromEuler(angles), placed)), 1, 1e-6f);
            for (int axis = 0; axis < 3; ++axis) {
                // The remainder is compared exactly, so angles must come out without rounding
                // noise, and -45 has to read as 315.
                EXPECT_TRUE(angles[axis] >= 0 && angles[axis] < 360 && std::fmod(angles[axis], 45.f) == 0)
                    << angles[axis];
            }
        }
    }
}

TEST(Raycast, FindsTheNearestTurnedBoxOnItsLayersWithinReach) {
    Engine engine;
    const auto addBox = [](float z, int layer) -> SceneObject& {
        SceneObject& box = Service<Scene>().Root().AddChild("box");
        box.localPosition.z = z;
        box.layer = layer;
        box.SetEulerAngles({0, 90, 0});
        box.Add<BoxCollider>(Vec3(0), Vec3(2, 1, 1));
        return box;
    };
    SceneObject& far = addBox(-8, 9);
    // The nearer box is added second, so order cannot decide the hit. Turned, its length of 2 lies
    // along z and its face stands at -3; unturned the distance would be 3.5.
    SceneObject& near = addBox(-4, 8);
    engine.Frame(0);

    const auto hit = Raycast({}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, Ref(near));
    EXPECT_NEAR(hit->distance, 3, 1e-4);
    EXPECT_NEAR(hit->normal.z, 1, 1e-4);
    EXPECT_EQ(Raycast({}, 10, LayerMask::Of(9))->object, Ref(far));
    EXPECT_FALSE(Raycast({}, 2.9f));
    near.SetActive(false);
    EXPECT_EQ(Raycast({}, 10)->object, Ref(far));
}

TEST(Camera, ARayThroughAScreenPointCountsFromTheBottomLeftWhateverTheRenderScale) {
    const Engine engine;
    auto& camera = Service<Scene>().Root().AddChild("camera").Add<Camera>();
    // The target is far smaller than both screens. Measured against its height of 192, a y of 100
    // would lie above the middle.
    camera.target = std::make_shared<RenderTarget>(RenderTarget{108, 192});
    for (const Screen screen : {Screen{768, 1024}, Screen{1080, 2520}}) {
        Service<Screen>() = screen;
        const Vec3 world = camera.ScreenPointToRay({50, 100}).At(5);
        EXPECT_LT(world.x, 0);
        EXPECT_LT(world.y, 0);
        EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint(world)), Vec2(50, 100)), 0.01f);
    }
}
