#pragma once

#include "foundation/save/VQJSaveData.h"

/// The tree of a player who starts now on this device, with a fresh identity.
VQJSaveData NewPlayer();
/// An unfurnished room with the first materials.
RoomSettingSaveData NewRoom();
