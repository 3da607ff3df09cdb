#include "content/Game.h"

#include "content/sounds/SoundAssets.h"
#include "foundation/scenes/SceneName.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Canvas.h"

void StartGame() {
    Service<Canvas>();
    Service<SoundAssets>();
    SceneLoader& scenes = Service<SceneLoader>();
    scenes.Register(std::string(SceneName::TitleScene), {.build = [](SceneObject&) {}});
    scenes.LoadNow(SceneName::TitleScene);
}
