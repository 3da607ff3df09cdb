#pragma once

#include "online/api/ServerRecords.h"
#include "support/Veteran.h"

/// A player in the stream scene who has come far enough for the ranking board. Each needs a seed of their own to be
/// somebody else to the server.
Player OnlinePlayer(VeteranSave save = {}, PlayerOptions options = {});

/// Opens the ranking board, and waits until its requests are over.
void OpenBoard(Player& player);
/// From the open board into the room of that row, counted from 0. Its snapshot is still on the way.
void EnterRoom(Player& player, int row = 0);
/// Up and down the room, until the recorder holds that many samples.
void WalkSamples(Player& player, int count);
/// Presses back, and waits until the stream scene takes input.
void LeaveRoom(Player& player);

/// The text of the message window, which it waits for and then closes.
std::string TakeMessage(Player& player);
/// The system text in the current language.
std::string SystemWords(std::string_view key);

/// A list reply.
std::string ListReply(std::vector<APIData> rows);
/// A user reply: the room as the server keeps it.
std::string SnapshotReply(const ServerSaveData& room);
/// A move log reply: a walk that somebody left in the room.
std::string MoveLogReply(const MoveRecorderServerData& log);
/// Has the visit's next like count go on to fetch a move log, or not.
void RigLikeLoop(bool goesOn);
