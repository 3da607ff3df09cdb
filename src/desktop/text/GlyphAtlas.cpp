/*
 * Packs character images onto shelves in one texture and remembers where each one lies. `Find`
 * answers from `entries`, or else rasterises, places and uploads. When it returns null, `MakeRoom`
 * empties the atlas, after which entries found earlier are no longer valid and have to be looked
 * up again.
 */
#include "desktop/text/GlyphAtlas.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int largestHeight = 4096;
constexpr int framesInAMoment = 3;
/// Each character has a clear border, so that filtering fades its edge out and never reaches a neighbour.
constexpr int border = 2;

}  // namespace

GlyphAtlas::GlyphAtlas(SystemFonts& fonts) : fonts(fonts) {
    Allocate();
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const GlyphRequest& request) {
    if (const auto known = entries.find(request); known != entries.end()) return &known->second;
    const GlyphImage image = fonts.Rasterise(request);
    // An empty image is remembered too, so it isn't rasterised again, and it takes no room.
    if (image.pixels.empty()) return &entries[request];

    const glm::ivec2 cell(image.width + 2 * border, image.height + 2 * border);
    Shelf* shelf = ShelfFor(cell);
    if (!shelf) return nullptr;
    const glm::ivec2 corner(shelf->used, shelf->top);
    shelf->used += cell.x;
    Upload(image, corner);

    const Rect box = Rect{Vec2(image.left, image.top), Vec2(image.left + image.width, image.top + image.height)};
    // The frame shrinks by 1 of the 2 border texels, and `box` grows by 1 to match: a 10x12 image
    // has a 14x16 cell, while both rectangles measure 12x14.
    const Rect texels = Rect{Vec2(corner), Vec2(corner + cell)}.Grown(1 - border);
    const Rect uv{texels.min / Vec2(size), texels.max / Vec2(size)};
    return &(entries[request] = {box.Grown(1), uv, image.isColor});
}

void GlyphAtlas::MakeRoom() {
    entries.clear();
    shelves.clear();
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (framesSinceEmptied < framesInAMoment && size.y < std::min(largestHeight, limit)) {
        // From 768 the height goes to 1536, 3072 and at last 4096, unless the GPU's limit is
        // lower.
        size.y = std::min({2 * size.y, largestHeight, limit});
        Allocate();
    }
    framesSinceEmptied = 0;
}

std::size_t GlyphAtlas::Hash::operator()(const GlyphRequest& request) const {
    std::size_t hash = request.character * 4 + request.bold * 2 + request.hinted;
    for (const float part : {request.size, request.outline, request.shift}) {
        hash = hash * 1'000'003 + std::bit_cast<std::uint32_t>(part);
    }
    return hash;
}

void GlyphAtlas::Allocate() {
    texture.SetSampling(GL_LINEAR, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(glm::ivec2 cell) {
    for (Shelf& shelf : shelves) {
        // A cell 20 high accepts shelves from 20 to 29, which bounds the height wasted on small
        // characters.
        const bool fitsSnugly = shelf.height >= cell.y && shelf.height <= cell.y * 5 / 4 + 4;
        if (fitsSnugly && shelf.used + cell.x <= size.x) return &shelf;
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    const int height = (cell.y + 3) / 4 * 4;
    if (top + height > size.y || cell.x > size.x) return nullptr;
    return &shelves.emplace_back(Shelf{top, height});
}

void GlyphAtlas::Upload(const GlyphImage& image, glm::ivec2 corner) const {
    const glm::ivec2 cell(image.width + 2 * border, image.height + 2 * border);
    // The zeroed border is uploaded along with the image, so it wipes what an earlier character
    // left in the texture.
    std::vector<std::uint8_t> rgba(4 * cell.x * cell.y);
    const std::uint8_t* source = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        std::uint8_t* target = &rgba[4 * ((y + border) * cell.x + border)];
        // A coverage byte is repeated in all four channels, which makes premultiplied white: 128
        // becomes (128, 128, 128, 128).
        for (int i = 0; i < 4 * image.width; ++i) target[i] = source[image.isColor ? i : i / 4];
        source += image.width * (image.isColor ? 4 : 1);
    }
    glBindTexture(GL_TEXTURE_2D, texture.name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, cell.x, cell.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}
