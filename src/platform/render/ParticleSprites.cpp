/*
 * Paints the white and grey particle sprites from geometric figures, together on one sheet or
 * singly on textures of their own. `SpriteColor` draws a sprite in coordinates that run from -1.12
 * to 1.12 across its cell, and both kinds of texture use it. The sheet is laid out by the numeric
 * values of `ParticleSprite`, so `PaintSheet` and `SheetCell` must count cells alike.
 */
#include "platform/render/ParticleSprites.h"

#include <map>

#include "platform/math/Figures.h"
#include "platform/services/Services.h"

namespace {

// Columns and rows; there must be a cell for each sprite.
constexpr Vec2 grid{4, 2};
constexpr int cellPixels = 96;
/// Figures are drawn a little smaller than their cells, so that filtering never picks up a neighbour.
constexpr float reach = 1.12f;
// One pixel in figure units, 2.24 / 96 or about 0.023, over which edges are smoothed.
constexpr float pixel = 2 * reach / cellPixels;

Color Grey(float level, float alpha) {
    return {level, level, level, alpha};
}

/// Like a sweet: bright on top, and a little darker toward the edge.
Color Candy(float distance, Vec2 p) {
    const float edge = figure::Coverage(-distance - 0.1f, 0.08f);
    return Grey(glm::mix(0.95f + 0.07f * p.y, 0.84f, edge), figure::Coverage(distance, pixel));
}

Color Coin(Vec2 p) {
    const float face = figure::Coverage(glm::length(p) - 0.76f, pixel);
    // Dividing the point shrinks the star, so its distance is multiplied back to keep the edge a
    // pixel wide.
    const float star = figure::Coverage(figure::Star(p / 0.55f) * 0.55f, pixel);
    const Color rim = Candy(figure::Disc(p), p);
    return rim.Mix(Grey(0.8f, rim.a), face - star);
}

float Halo(Vec2 p) {
    const float left = glm::max(0.f, 1 - glm::length(p));
    return left * left;
}

Color SpriteColor(ParticleSprite sprite, Vec2 p) {
    switch (sprite) {
        case ParticleSprite::Star: return Candy(figure::Star(p), p);
        case ParticleSprite::Heart: return Candy(figure::Heart(p), p);
        case ParticleSprite::Coin: return Coin(p);
        case ParticleSprite::Sparkle: return Grey(1, glm::max(figure::Coverage(figure::Sparkle(p), pixel), Halo(p)));
        case ParticleSprite::Ring:
            return Grey(1, figure::Coverage(std::abs(glm::length(p) - 0.92f) - 0.05f, 2 * pixel));
        case ParticleSprite::Confetti: return Grey(1, figure::Coverage(figure::Box(p, {0.5f, 0.9f}, 0.15f), pixel));
        case ParticleSprite::Glow: return Grey(1, Halo(p));
        case ParticleSprite::Note: return Candy(figure::Note(p), p);
    }
    return Color::Clear();
}

void PaintSheet(Bitmap& bitmap) {
    bitmap.Fill([](Vec2 uv) {
        // For uv (0.3, 0.6), `uv * grid` is (1.2, 1.2): column 1 and row 1, thus sprite 1 * 4 + 1
        // = 5, the confetti.
        const Vec2 cell = glm::floor(uv * grid);
        const auto sprite = static_cast<ParticleSprite>(cell.y * grid.x + cell.x);
        return SpriteColor(sprite, ((uv * grid - cell) * 2.f - 1.f) * reach);
    });
}

struct LoneSprites {
    std::map<ParticleSprite, TexturePtr> textures;
};

}  // namespace

TexturePtr ParticleSheet() {
    const glm::ivec2 size = glm::ivec2(grid) * cellPixels;
    return std::make_shared<Texture>(Texture{.width = size.x, .height = size.y, .paint = PaintSheet});
}

Rect SheetCell(ParticleSprite sprite) {
    const int index = static_cast<int>(sprite), columns = static_cast<int>(grid.x);
    const Vec2 cell(index % columns, index / columns);
    return {cell / grid, (cell + 1.f) / grid};
}

TexturePtr SpriteTexture(ParticleSprite sprite) {
    // A reference into the service's map, null on first asking, so the texture made below is kept
    // and shared by later calls.
    TexturePtr& texture = Service<LoneSprites>().textures[sprite];
    const auto paint = [sprite](Bitmap& bitmap) {
        bitmap.Fill([sprite](Vec2 uv) { return SpriteColor(sprite, (uv * 2.f - 1.f) * reach); });
    };
    if (!texture)
        texture = std::make_shared<Texture>(Texture{.width = cellPixels, .height = cellPixels, .paint = paint});
    return texture;
}
