#pragma once

class RoomPreview;

/// Between the bottom of the window and the stick and the like button.
inline constexpr float visitControlsMargin = 48;

/// What lies over a visited room: its name, the way back, the likes, the owner's bubble and the notices.
void AddVisitHud(RoomPreview& visit);
