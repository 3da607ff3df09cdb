#pragma once

#include <set>

/// Something about the save that the player is to be told: an older save was read, none could be, impossible values in
/// it were put right, a write failed, or the last write before the game last closed did.
enum class SaveTrouble { PreviousSaveUsed, NewPlayerMade, SaveRepaired, WriteFailed, LastPlayUnsaved };

/// What the player has yet to acknowledge about the save. It is a service, so that it outlives a scene change.
struct SaveTroubles {
    std::set<SaveTrouble> pending;
};
