#pragma once

#include "platform/render/Texture.h"

/// A sparkle that is on the air, on a pink tile.
Bitmap PaintWindowIcon();
