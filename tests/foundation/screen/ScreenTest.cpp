/*
 * Checks the render target sizes and orthographic fit that camera components produce for a given
 * window. The fixture sets a 524 by 1136 window, and a test adds one component and runs a frame
 * before measuring. The last test calls a static size calculation and needs no scene.
 */
#include <gtest/gtest.h>

#include "foundation/screen/CameraUtility.h"
#include "foundation/screen/LowResolutionCamera.h"
#include "foundation/screen/ResolutionConverter.h"
#include "foundation/screen/ResolutionConverter2.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace {

struct ScaledView : testing::Test {
    Engine engine;
    // The initializer uses the scene service, so engine has to be declared above and constructed
    // first.
    Camera& camera = Service<Scene>().Root().AddChild("camera").Add<Camera>();

    ScaledView() { Service<Screen>() = {524, 1136}; }
    glm::ivec2 TargetSize() {
        engine.Frame(0);
        return {camera.target->width, camera.target->height};
    }
};

}  // namespace

TEST_F(ScaledView, TheConverterTruncatesAndFollowsTheWindow) {
    camera.Object().Add<ResolutionConverter>().resolutionWeight = 0.2f;
    // 524 * 0.2 = 104.8 and 1136 * 0.2 = 227.2, both cut to whole pixels.
    EXPECT_EQ(TargetSize(), glm::ivec2(104, 227));
    Service<Screen>() = {1000, 1500};
    EXPECT_EQ(TargetSize(), glm::ivec2(200, 300));
    // Still one entry after the resize, so hooks must not pile up.
    EXPECT_EQ(camera.Object().Find("SubCamera")->Get<Camera>()->afterEverything.size(), 1);
}

TEST_F(ScaledView, TheLowResolutionCameraIgnoresTheWindow) {
    camera.Object().Add<LowResolutionCamera>().SetResolution(0.5f);
    EXPECT_EQ(TargetSize(), glm::ivec2(540, 960));
}

TEST_F(ScaledView, AnOrthographicCameraIsFittedToTheDesignWidth) {
    auto& fit = camera.Object().Add<CameraUtility>();
    fit.orientation = CameraUtility::ORIENTATION::PORTRAIT;
    fit.targetCamera = camera;
    engine.Frame(0);
    // Size times aspect must come to about 3.307, which puts orthographicSize near 7.17.
    EXPECT_NEAR(camera.orthographicSize * 524 / 1136, 5.0 * 750 / 1134, 1e-4);
}

TEST(ResolutionConverter2, CapsTheLongerSideAndKeepsTheProportions) {
    // The height sets the scale: 1080 * 1280 / 2340 = 590.8, rounded here to 591.
    EXPECT_EQ(ResolutionConverter2::FitScreenAspect(1080, 2340, 720, 1280), glm::ivec2(591, 1280));
    EXPECT_EQ(ResolutionConverter2::FitScreenAspect(2340, 1080, 1280, 720), glm::ivec2(1280, 591));
    // A size already within the limits is not enlarged.
    EXPECT_EQ(ResolutionConverter2::FitScreenAspect(640, 480, 1280, 720), glm::ivec2(640, 480));
}
