#pragma once

#include "content/foundation/SceneManagers.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "platform/ui/Canvas.h"
#include "support/Player.h"

/// A player in a scene with the common managers, a loaded save, and whatever `build` adds.
inline Player InBareScene(Scene::Builder build = {}, PlayerOptions options = {}) {
    options.launch = [build] {
        Service<Canvas>();
        Service<Scene>().Replace("Bare", [&build](SceneObject& root) {
            AddSceneManagers(root);
            VQJSaveDataMaanger::Instance()->Load();
            if (build) build(root);
        });
    };
    return Player(std::move(options));
}
