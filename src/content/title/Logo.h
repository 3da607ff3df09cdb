#pragma once

#include <vector>

#include "platform/render/Texture.h"

/// The words of the game's logo as pictures: candy-coloured lettering with a white rim and a glow, drawn with a round
/// pen along the strokes of assets/title/logo.json.
struct LogoAssets {
    std::vector<TexturePtr> words;

    LogoAssets();
};
