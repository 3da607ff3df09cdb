#pragma once

#include "foundation/scenes/SceneSingleton.h"

class GameManager;

/// The hub of the stream scene: the way to its controller, the notification channel and the development switches.
class GameDirector : public SceneSingleton<GameDirector> {
public:
    static constexpr const char* channelId = "channelId";
    static constexpr const char* appName = "GlowreachParade";
    static constexpr const char* description = "App description";

    Ref<GameManager> gm;
    /// Shows the debug-only views, repeats a held tap and allows the debug grant.
    bool isDebug = false;
    /// Forces the tap rate to 10000.
    bool isDebugMoney = false;

private:
    void Start() override;
};
