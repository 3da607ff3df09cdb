#pragma once

#include <set>

/// Something about the save that the player is to be told: an older save was read, none could be, or a write failed.
enum class SaveTrouble { PreviousSaveUsed, NewPlayerMade, WriteFailed };

/// What the player has yet to acknowledge about the save. It is a service, so that it outlives a scene change.
struct SaveTroubles {
    std::set<SaveTrouble> pending;
};
