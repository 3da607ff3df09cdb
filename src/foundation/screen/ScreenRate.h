#pragma once

#include "foundation/scenes/SceneSingleton.h"

/// Caps the height of an Android screen, so that a dense phone draws no more pixels than the game needs.
class ScreenRate : public SceneSingleton<ScreenRate> {
public:
    int screenWidth = 480;
    int screenHeight = 800;
    bool isFullScreen = false;
    int frameRate = 30;

    void ChangeSize(int w, int h);

private:
    void Start() override;
};
