#pragma once

#include "fuzz/Dice.h"
#include "online/api/ServerRecords.h"

// Sound records of every kind that the game reads, as a start for the monkey and for mutations. They need a current
// run of the game.

/// A player who holds that place of the ladder, with the upgrades, furniture and tutorial step that go with it.
VQJSaveData SaveAtRank(int rank, Dice& dice);
ServerSaveData AnySnapshot(Dice& dice);
MoveRecorderServerData AnyMoveLog(Dice& dice);
/// With an empty snapshot.
ServerSendData AnyProfile(Dice& dice);

/// Compressed and enciphered, as a snapshot travels.
std::string SealedSnapshot(std::string_view json);
