#pragma once

#include "support/Player.h"

/// Opens the ladder, challenges the next rival and waits until taps count.
void StartBattle(Player& player, bool withTicket = false);
/// Taps, or just waits, until the stream is back.
void FinishBattle(Player& player, bool fights = true);
/// Reads the tutorials that are on show or waiting, to their end. Gives each page's text.
std::vector<std::string> ReadTutorials(Player& player);
