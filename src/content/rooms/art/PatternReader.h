#pragma once

#include <functional>

#include "content/rooms/art/RoomPalette.h"

/// The colour of a seamless tile at `uv`, smoothed for pixels of that width.
using Pattern = std::function<Color(Vec2 uv, float pixel)>;

/// A ground "color" under "layers" of stripes, blocks, motifs and scales.
Pattern ReadPattern(const Asset& row, const RoomPalette& palette);
