/*
 * Assembles the editor under one root: the shared managers first, then the furnished room, then a
 * RoomEditUtil whose object carries the walker, the preview camera and the loading cover. Its
 * fields are filled in by hand here, and the closures that DressMarker registers on it read them
 * again as the scene runs. The tools and material windows come last, because they take the room
 * and the walker's controls as arguments.
 */
#include "content/editor/EditorScene.h"

#include "content/characters/AnimationAssets.h"
#include "content/characters/Characters.h"
#include "content/editor/EditorParts.h"
#include "content/foundation/SceneManagers.h"
#include "content/kit/Window.h"
#include "content/online/ConsentWindow.h"
#include "content/online/ServerClient.h"
#include "foundation/screen/ResolutionConverter.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderer.h"
#include "rooms/Kardoset/ObjectPlacer.h"
#include "stream/wallets/BankManager.h"
#include "stream/wallets/PremiumBankManager.h"

namespace {

constexpr Vec3 aboveRugs{0, 0.05f, 0};

/// The room as the stream shows it.
Camera& AddPreviewCamera(SceneObject& parent) {
    auto& camera = room::AddSpot(parent, "previewCamera", room::streamCamera).Add<Camera>();
    camera.backdropMask = LayerMask::Of(room::shellLayer, room::furnitureLayer);
    // Clears the ghost layer's bit and leaves the rest of the mask alone. The ring of the marker
    // is put on that layer too, so it stays out of the preview.
    camera.cullingMask.bits &= ~LayerMask::Of(Kardoset::ObjectPlacer::ghostLayer).bits;
    return camera;
}

/// The marker is a pale figure in a ring. Only the ring shows while a tool is on, to keep the view clear, and while
/// the avatar stands in it, or the two would flicker through each other.
void DressMarker(RoomEditUtil& controller) {
    controller.idleAnim = Service<AnimationAssets>().Row("idle");
    controller.shadowMaterial = MakeMaterial({.blending = Blending::Translucent,
                                              .mainColor = theme::cyan.WithAlpha(0.5f),
                                              .vertexColorShare = 0.35f,
                                              .emissionColor = Color::Hex(0x303050),
                                              .hidesOwnInside = true});

    SceneObject& ring = controller.Object().AddChild("spotRing");
    ring.layer = Kardoset::ObjectPlacer::ghostLayer;
    // The profile climbs from radius 0.56 to a height of 0.03 at 0.53 and falls again to 0.5,
    // which makes a low ridge 0.06 wide with an open middle.
    ring.Add<MeshRenderer>(MakeMesh([] {
                               return MeshBuilder::Lathe({{0.56f, 0}, {0.53f, 0.03f}, {0.5f, 0}}, 32).Build();
                           }),
                           std::vector{MakeMaterial({.shading = Shading::Unlit, .mainColor = theme::cyan})});
    // The ring hangs from the controller and not from the marker, so it has to copy the marker's
    // position every frame. That also keeps it out of the renderers switched off below.
    controller.EveryFrame(Phase::LateUpdate, [&controller, &ring] {
        if (controller.playerShadow) ring.SetPosition(controller.playerShadow->Position() + aboveRugs);
    });

    // With isHide set, an avatar 0.4 away hides the figure in every mode. At 0.7 the figure shows,
    // but only in mode NONE.
    const auto showsFigure = [&controller] {
        if (!controller.playerShadow) return true;
        const float apart = glm::distance(controller.playerShadow->Position(), controller.playerObject->Position());
        const bool isStoodIn = controller.isHide && apart < 0.6f;
        return !isStoodIn && KardosetSettingData::Instance()->mode == KardosetSettingData::BUILD_MODE::NONE;
    };
    controller.Watch(showsFigure, [&controller](bool shows) {
        if (!controller.playerShadow) return;
        for (Renderer* part : controller.playerShadow->GetAllInChildren<Renderer>()) part->SetEnabled(shows);
    });
}

}  // namespace

void BuildEditorScene(SceneObject& root) {
    AddSceneManagers(root);
    AddStreamerDataMaster(root);
    AddServerClient(root);
    AddAdManager(root);
    root.AddChild("BankManager").Add<BankManager>();
    // AddBalance asks for PremiumBankManager::Instance() while the catalogue is being built, so
    // this goes in before AddTools.
    root.AddChild("PremiumBankManager").Add<PremiumBankManager>();
    const FurnishedRoom furnished = AddFurnishedRoom(root);

    auto& controller = root.AddChild("RoomEditUtil").Add<RoomEditUtil>();
    // A new player's standing spot is where the avatar starts: in front of the window, facing whoever walks in.
    const Walker walker = AddWalker(controller.Object(), room::avatarSpot, editor::aboveDock);
    // DressMarker's distance check reads playerObject without testing it, so it must be set before
    // the first frame.
    controller.playerObject = walker.avatar.Object();
    controller.modelChange = walker.avatar;
    controller.mainCam = walker.camera;
    controller.previewCamera = AddPreviewCamera(controller.Object());
    // Both cameras must be assigned by now, since each is dereferenced to give it a converter of
    // its own.
    for (const auto& camera : {controller.mainCam, controller.previewCamera}) {
        controller.rc.emplace_back(camera->Object().Add<ResolutionConverter>());
    }
    controller.loadingCanvas = kit::LoadingCover(controller.Object());
    DressMarker(controller);

    editor::AddHeader(controller);
    editor::AddTools(controller, furnished, walker.controls);
    editor::AddMaterialWindows(furnished.surfaces);
}
