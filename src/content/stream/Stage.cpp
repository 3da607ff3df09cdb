/*
 * Sets up what the other stream areas stand on: the camera on its rig, and a HUD layer for each of
 * two game modes with a tap area inside. The results go into the shared StreamScene and the
 * GameManager, so AddStage has to run before whatever hangs objects on the two layers.
 */
#include "content/rooms/RoomLayout.h"
#include "content/stream/StreamAreas.h"
#include "foundation/screen/ResolutionConverter.h"
#include "stream/GameModeChangeView.h"

using namespace kit;

namespace {

/// Back and to the left, to take in the partner.
constexpr Vec3 collaborationShift{-0.44f, 0.15f, 1.25f};

void AddCamera(StreamScene& scene) {
    GameManager& gm = scene.gm;
    SceneObject& rig = gm.Object().AddChild("cameraRoot");
    rig.localPosition = room::streamCamera.position;
    rig.localRotation = FromEuler(room::streamCamera.angles);
    gm.cameraRoot = rig;
    // Both positions derive from the rig's start, so moving room::streamCamera moves the
    // collaboration view along. The shift is added as it stands, without being turned by the rig's
    // angles.
    gm.defaultCameraPos = rig.localPosition;
    gm.collaborationCameraPos = rig.localPosition + collaborationShift;

    auto& camera = rig.AddChild("camera").Add<Camera>();
    camera.isMain = true;
    camera.backdropMask = LayerMask::Of(room::shellLayer, room::furnitureLayer);
    gm.rc = camera.Object().Add<ResolutionConverter>();
    scene.camera = camera;
}

SceneObject& AddLayer(GameManager& gm, std::string name, GAME_MODE mode) {
    return Group(gm.Object(), std::move(name)).Add<GameModeChangeView>(mode).Object();
}

Button& AddTapArea(SceneObject& layer, std::string name) {
    Button& area = TouchArea(layer, std::move(name));
    area.showsWorld = true;
    area.Object().Get<Widget>()->depth = theme::depth::tapArea;
    return area;
}

}  // namespace

void AddStage(StreamScene& scene) {
    AddCamera(scene);
    scene.streamHud = AddLayer(scene.gm, "streamHud", GAME_MODE::NOMAL);
    scene.battleHud = AddLayer(scene.gm, "battleHud", GAME_MODE::BATTLE);
    scene.gm.tapArea = AddTapArea(*scene.streamHud, "tapArea");
    scene.gm.tapAreaBattle = AddTapArea(*scene.battleHud, "tapAreaBattle");

    // Shades keep the HUD readable over the brightest wallpaper.
    const Color shade = theme::night.WithAlpha(0.85f);
    const Color clear = theme::night.WithAlpha(0);
    // The band is 236 + 70 = 306 units high and starts 2 units outside the edge, so it fades out
    // below the bar.
    Panel(*scene.streamHud, "topShade", {Stretch(-2), Top(-2, hud::topBarHeight + 70)}, shade, clear, 0);
    Panel(*scene.streamHud, "bottomShade", {Stretch(-2), Bottom(-2, hud::menuTop + 110)}, clear, shade, 0);
}
