#pragma once

#include <set>

enum class SaveTrouble { PreviousSaveUsed, NewPlayerMade, WriteFailed };

/// What the player has yet to acknowledge about the save. It is a service, so that it outlives a scene change.
struct SaveTroubles {
    std::set<SaveTrouble> pending;
};
