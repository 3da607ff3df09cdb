#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

/// RGBA pixels, the top row first, alpha not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Sets every pixel from the texture coordinates of its centre, which count from the bottom left.
    void Fill(const std::function<Color(Vec2 uv)>& colorAt);
};

/// What the graphics back end keeps for a texture or a mesh. It ends with its owner.
struct GpuResource {
    virtual ~GpuResource() = default;
};

/// A picture. It is only a recipe until it is first drawn, so a run without a window never pays for it.
struct Texture {
    int width = 0;
    int height = 0;
    bool pointFiltered = false;
    bool repeats = false;

    /// Fills a cleared bitmap of the texture's size.
    std::function<void(Bitmap&)> paint;
    /// Instead of pixels: one character of the fonts, an emoji or an icon. Only the UI draws these.
    char32_t glyph = 0;

    mutable std::shared_ptr<GpuResource> gpu;

    /// Follows the recipe afresh.
    Bitmap Painted() const;
};

using TexturePtr = std::shared_ptr<const Texture>;

inline TexturePtr GlyphTexture(char32_t glyph) {
    return std::make_shared<Texture>(Texture{.glyph = glyph});
}
