/*
 * Turns the rows of an asset table into the surface materials of a room. Each row yields one
 * pattern, which is painted twice: as a repeating tile for the mesh and as a small framed picture
 * of it. Row ids must differ, and the row's surface name goes through the same reader that other
 * code can call.
 */
#include "content/rooms/art/SurfaceReader.h"

#include "content/Texts.h"
#include "content/rooms/art/PatternReader.h"
#include "foundation/save/VQJSaveData.h"
#include "platform/math/Figures.h"

namespace {

constexpr int tilePixels = 256;
/// No power of two, so that a software renderer needs no other code for it than for the furniture's icons.
constexpr int swatchPixels = 120;
/// After everything that stands in the room, so that the pixels which that hides are never shaded.
constexpr int surfaceOrder = 100;

MaterialPtr SurfaceMaterial(const Pattern& pattern, Vec2 tileSize) {
    // The pattern is captured by copy because the texture keeps this function after the call has
    // returned.
    const auto paint = [pattern](Bitmap& bitmap) {
        bitmap.Fill([&](Vec2 uv) { return pattern(uv, 1.2f / tilePixels); });
    };
    return MakeMaterial({.shading = Shading::Unlit,
                         .mainTexture = std::make_shared<Texture>(
                             Texture{.width = tilePixels, .height = tilePixels, .repeats = true, .paint = paint}),
                         .mainScaleOffset = {1.f / tileSize, 0, 0},
                         .order = surfaceOrder});
}

TexturePtr Swatch(const Pattern& pattern) {
    const auto paint = [pattern](Bitmap& bitmap) {
        constexpr float pixel = 1.f / swatchPixels;
        bitmap.Fill([&](Vec2 uv) {
            // The distance to a rounded box, negative inside. Adding 0.025 below moves the
            // pattern's border inwards, which leaves a white rim of 0.025 * 120 = 3 pixels; beyond
            // the box the picture is transparent.
            const float edge = figure::Box(uv - 0.5f, Vec2(0.47f), 0.14f);
            const Color framed = Color::White().Mix(pattern(uv, pixel), figure::Coverage(edge + 0.025f, pixel));
            return framed.WithAlpha(figure::Coverage(edge, pixel));
        });
    };
    return std::make_shared<Texture>(Texture{.width = swatchPixels, .height = swatchPixels, .paint = paint});
}

RoomMaterialDataRow ReadRow(const Asset& row, const RoomPalette& palette) {
    const Pattern pattern = ReadPattern(row, palette);
    const Vec2 tileSize = row.AsVec2("tile", Vec2(1.25f));
    // Checked before `SurfaceMaterial` divides by it.
    row.Require(tileSize.x > 0 && tileSize.y > 0, "needs a tile with a size");
    return {.materialID = row["id"].Int(),
            .materialName = ReadTexts(row),
            .type = ReadSurface(row["type"]),
            .unlockRank = row.Int("unlockRank", PlayerSaveData::lowestRank),
            .isBuyItem = false,
            .materialImg = Swatch(pattern),
            .material = SurfaceMaterial(pattern, tileSize)};
}

}  // namespace

RoomMaterialDataList ReadSurfaceMaterials(const Asset& rows, const RoomPalette& palette) {
    RoomMaterialDataList list;
    for (const Asset& row : rows.Items()) {
        // Looks only at the rows read so far, so the later of two equal ids is the one that fails.
        row.Require(!list.Find(row["id"].Int()), "repeats an id");
        list.data.push_back(ReadRow(row, palette));
    }
    return list;
}

RoomSurface ReadSurface(const Asset& name) {
    using enum RoomSurface;
    return name.OneOf<RoomSurface>({{"WALL", WALL}, {"FLOOR", FLOOR}, {"WAKU", WAKU}, {"ROOF", ROOF}, {"ALL", ALL}});
}
