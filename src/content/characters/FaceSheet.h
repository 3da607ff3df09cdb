#pragma once

#include "content/characters/Palette.h"
#include "platform/math/Math.h"
#include "platform/render/Texture.h"

/// The pictures that a face is pasted together from.
enum class Decal {
    EyeWhite,
    Iris,
    Lash,
    Brow,
    Blush,
    Tear,
    Sweat,
    Vein,
    SmallSmile,
    CatMouth,
    FlatMouth,
    Laugh,
    Wail,
    Shout,
    Wobble,
    Gasp,
    Grin,
    Count
};

enum class Pupil { Round, Slit, Star };

/// All the decals in one character's colours.
TexturePtr FaceSheet(const Palette& palette, Pupil pupil, bool longLashes);
/// Half the decal's width and height, in the model's units.
Vec2 DecalExtent(Decal decal);
/// The texture coordinates of a point that is measured from the decal's middle.
Vec2 DecalUv(Decal decal, Vec2 point);
