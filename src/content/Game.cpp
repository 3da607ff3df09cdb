/*
 * Sets the game up in a fixed order: it fills in the services that the host left out, asks for the
 * shared assets, registers a builder for each scene name and loads the title.
 */
#include "content/Game.h"

#include "content/career/CareerAssets.h"
#include "content/characters/CharacterAssets.h"
#include "content/editor/EditorScene.h"
#include "content/online/VisitScene.h"
#include "content/rooms/RoomAssets.h"
#include "content/samples/SampleAdNetwork.h"
#include "content/samples/SampleStoreReview.h"
#include "content/sounds/SoundAssets.h"
#include "content/stream/StreamAssets.h"
#include "content/stream/StreamScene.h"
#include "content/title/TitleScreen.h"
#include "foundation/scenes/SceneName.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Canvas.h"

namespace {

/// A host with a real advertising network or store provides its own beforehand.
void ProvideSamples() {
    Services& services = Services::Current();
    // Looks before providing, so that a host's own network is kept.
    if (!services.Find<AdNetwork>()) services.Provide<AdNetwork>(std::make_shared<SampleAdNetwork>());
    if (!services.Find<StoreReview>()) services.Provide<StoreReview>(std::make_shared<SampleStoreReview>());
}

}  // namespace

void StartGame() {
    ProvideSamples();
    Service<Canvas>();
    // The asset services are asked for before a scene is built, so that a broken asset ends the
    // start and not a later scene.
    Service<SoundAssets>();
    Service<CharacterAssets>();
    Service<StreamAssets>();
    Service<CareerAssets>();
    Service<RoomAssets>();
    SceneLoader& scenes = Service<SceneLoader>();
    scenes.Register(std::string(SceneName::TitleScene), {.build = BuildTitleScene});
    scenes.Register(std::string(SceneName::GameScene), {.build = BuildStreamScene});
    scenes.Register(std::string(SceneName::EditScene), {.build = BuildEditorScene});
    scenes.Register(std::string(SceneName::UserRoomScene), {.build = BuildVisitScene});
    // Comes last, because the title's name must have its builder by then.
    scenes.LoadNow(SceneName::TitleScene);
}
