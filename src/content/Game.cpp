#include "content/Game.h"

#include "content/characters/CharacterAssets.h"
#include "content/sounds/SoundAssets.h"
#include "content/stream/StreamAssets.h"
#include "content/stream/StreamScene.h"
#include "content/title/TitleScreen.h"
#include "foundation/scenes/SceneName.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Canvas.h"

void StartGame() {
    Service<Canvas>();
    Service<SoundAssets>();
    Service<CharacterAssets>();
    Service<StreamAssets>();
    SceneLoader& scenes = Service<SceneLoader>();
    scenes.Register(std::string(SceneName::TitleScene), {.build = BuildTitleScene});
    scenes.Register(std::string(SceneName::GameScene), {.build = BuildStreamScene});
    scenes.LoadNow(SceneName::TitleScene);
}
