#pragma once

#include "platform/math/Math.h"
#include "platform/render/Texture.h"

/// All are white, for the particle's colour to tint. `Glow` is a soft round light.
enum class ParticleSprite { Star, Heart, Coin, Sparkle, Ring, Confetti, Glow, Note };

/// One sheet with every sprite, so that all particles are drawn at once.
TexturePtr ParticleSheet();
/// The sprite's place on the sheet, in texture coordinates.
Rect SheetCell(ParticleSprite sprite);
/// One sprite on a texture of its own, for the UI.
TexturePtr SpriteTexture(ParticleSprite sprite);
