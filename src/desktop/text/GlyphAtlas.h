#pragma once

#include <unordered_map>
#include <vector>

#include "desktop/gl/GpuTexture.h"
#include "desktop/text/SystemFonts.h"
#include "platform/math/Math.h"

/// One texture that holds the characters drawn lately. It is emptied when it is full, so its memory is bounded.
class GlyphAtlas {
public:
    struct Entry {
        /// In pixels from the pen; empty for a character that shows nothing.
        Rect box;
        Rect uv;
        bool isColor = false;
    };

    explicit GlyphAtlas(SystemFonts& fonts);

    GLuint TextureName() const { return texture.name; }
    /// Rasterises the character if it is new. None when there is no room for it.
    const Entry* Find(const GlyphRequest& request);
    /// Forgets every entry. An atlas that fills again within a moment is too small for the screen, and grows.
    void MakeRoom();
    void CountFrame() { ++framesSinceEmptied; }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };
    struct Hash {
        std::size_t operator()(const GlyphRequest& request) const;
    };

    void Allocate();
    Shelf* ShelfFor(glm::ivec2 cell);
    void Upload(const GlyphImage& image, glm::ivec2 corner) const;

    SystemFonts& fonts;
    GpuTexture texture;
    glm::ivec2 size{2048, 768};
    std::vector<Shelf> shelves;
    std::unordered_map<GlyphRequest, Entry, Hash> entries;
    std::int64_t framesSinceEmptied = 0;
};
