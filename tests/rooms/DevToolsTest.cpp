#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "rooms/dev/FlyCam.h"
#include "rooms/dev/IconCaptureManager.h"
#include "support/BareScene.h"

namespace {

TEST(FlyCam, FliesWithTheKeysAndLooksOnlyWhileTheRightButtonIsHeld) {
    Ref<SceneObject> camera;
    Player player = InBareScene([&](SceneObject& root) { camera = root.AddChild("camera").Add<FlyCam>().Object(); });
    player.Key("W", 1);
    player.GetDriver().Post({.type = InputEvent::Type::KeyDown, .text = "Left Shift"});
    player.Key("PageUp", 0.5);
    EXPECT_LT(glm::distance(camera->Position(), Vec3(0, 50, -10)), 0.01f);

    const auto moveMouse = [&player] {
        player.GetDriver().Post({.type = InputEvent::Type::MouseMotion, .amount = {300, 0}});
        player.Frames(1);
    };
    moveMouse();
    player.GetDriver().Post({.type = InputEvent::Type::KeyDown, .text = std::string(rightMouseKey)});
    player.Frames(1);
    moveMouse();
    EXPECT_LT(glm::distance(camera->Forward(), rightAxis), 0.001f);
}

TEST(IconCaptureManager, WritesEachMaterialAFrameAfterShowingIt) {
    struct Files : Capture {
        std::vector<std::string> written;

        Bitmap ReadPixels(const RenderTarget&) override { return {}; }
        bool SavePng(const Bitmap&, const std::string& path) override {
            written.push_back(path);
            return true;
        }
    };
    const RoomMaterialDataList materials{{{.materialID = 7, .material = MakeMaterial()}}};
    Ref<IconCaptureManager> tool;
    Player player = InBareScene([&](SceneObject& root) { tool = root.AddChild("tool").Add<IconCaptureManager>(); });
    const auto files = std::make_shared<Files>();
    Services::Current().Provide<Capture>(files);
    tool->RenderTextureRef = std::make_shared<RenderTarget>();
    tool->planeTarget = tool->Object().Add<MeshRenderer>();
    tool->matData = &materials;
    tool->matCurrentID = 7;

    tool->MatSavePng();
    EXPECT_EQ(tool->planeTarget->materials, std::vector{materials.data[0].material});
    tool->SavePng(3);
    player.Frames(2);
    // No material has the next id.
    tool->MatSavePng();
    player.Frames(2);
    EXPECT_EQ(files->written, (std::vector<std::string>{"Assets/GameData/Img/ItemImg/st_3.png",
                                                        "Assets/GameData/Img/RoomMaterialIcon/RoomMaterial07.png"}));
    EXPECT_EQ(tool->matCurrentID, 8);
}

}  // namespace
