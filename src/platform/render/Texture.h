#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// RGBA pixels, the top row first, alpha not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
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
};

using TexturePtr = std::shared_ptr<const Texture>;

inline TexturePtr GlyphTexture(char32_t glyph) {
    return std::make_shared<Texture>(Texture{.glyph = glyph});
}
