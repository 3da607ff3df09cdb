#pragma once

#include "foundation/save/VQJSaveData.h"

class Driver;

/// On the avatar, clear of every button.
inline constexpr Vec2 streamTapPoint{270, 400};

// The players that the figures are measured with. Each needs a current engine, and plays at full quality.

/// Far into the game, with every item bought, every skill known, and gauges that take a few taps each.
VQJSaveData LateGame();
/// The same player at the top, with the whole catalogue in turn on a grid in front of the editor's camera.
VQJSaveData FullRoom();

/// Stores the save and opens the title.
void StartGameWith(const VQJSaveData& save);
/// From the title into the stream, past the question about ads.
void GoLive(Driver& driver);
