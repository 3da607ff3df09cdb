#include "content/Game.h"

#include "foundation/scenes/SceneName.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"

void StartGame() {
    SceneLoader& scenes = Service<SceneLoader>();
    scenes.Register(std::string(SceneName::TitleScene), {.build = [](SceneObject&) {}});
    scenes.LoadNow(SceneName::TitleScene);
}
