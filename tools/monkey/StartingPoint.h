#pragma once

#include <filesystem>

#include "fuzz/Dice.h"

enum class Progress { NewPlayer, Early, Middle, Late };

// Both fill the data folder of the current run, before its game starts.

void StoreSave(Progress progress, bool isAbsurd, Dice& dice);
/// Gives the game's own server other players, each with a room and a visitor's walk. Some of those are absurd.
void StoreNeighbours(const std::filesystem::path& folder, Dice& dice);
