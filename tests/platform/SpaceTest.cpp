#include <gmock/gmock.h>

#include "foundation/screen/ResolutionConverter2.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/services/Screen.h"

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
    camera.target = std::make_shared<RenderTarget>(RenderTarget{108, 192});
    for (const Screen screen : {Screen{768, 1024}, Screen{1080, 2520}}) {
        Service<Screen>() = screen;
        const Vec3 world = camera.ScreenPointToRay({50, 100}).At(5);
        EXPECT_LT(world.x, 0);
        EXPECT_LT(world.y, 0);
        EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint(world)), Vec2(50, 100)), 0.01f);
    }
}

TEST(ResolutionConverter2, CapsTheLongerSideAndKeepsTheProportions) {
    EXPECT_EQ(ResolutionConverter2::FitScreenAspect(1080, 2340, 720, 1280), glm::ivec2(591, 1280));
    EXPECT_EQ(ResolutionConverter2::FitScreenAspect(2340, 1080, 1280, 720), glm::ivec2(1280, 591));
    EXPECT_EQ(ResolutionConverter2::FitScreenAspect(640, 480, 1280, 720), glm::ivec2(640, 480));
}
