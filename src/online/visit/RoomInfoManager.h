#pragma once

#include "foundation/scenes/SceneSingleton.h"
#include "foundation/text/SystemTextDataRow.h"
#include "platform/scene/ObjectTemplate.h"

/// Puts up the notices of who entered and left the visited room.
class RoomInfoManager : public SceneSingleton<RoomInfoManager> {
public:
    Ref<SceneObject> rootArea;
    /// Makes a `RoomInfoText`.
    ObjectTemplate textTemplate;
    /// Stands in for a visitor who has no name yet.
    SystemTextDataRow namelessText;

    void EnterRoom(std::string_view name) { Announce(name, false); }
    void ExitRoom(std::string_view name) { Announce(name, true); }

private:
    void Announce(std::string_view name, bool isExit);
};
