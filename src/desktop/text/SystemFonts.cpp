/*
 * Opens a regular, a bold, an emoji and an icon face with FreeType, and measures and rasterises
 * characters from them. `FaceOf` chooses the face for a character, and `Measure`, `LargestSize`
 * and `Rasterise` all go by it, so that they agree. Advances are in ems and are remembered; images
 * are made anew at each call. A face has one glyph slot, which the next load overwrites, so
 * `CopyOf` takes the pixels out at once.
 */
#include "desktop/text/SystemFonts.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "desktop/HostError.h"
#include "desktop/text/FontFinder.h"

namespace {

// In ems.
constexpr float emojiHeight = 1.04f;
constexpr float emojiAdvance = 1.16f;

constexpr float largestShapeSize = 384;
constexpr float emojiBitmapHeight = 128;

bool IsIn(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

/// Controls, joiners, variation selectors, and the marks that would modify the emoji before them.
bool TakesNoRoom(char32_t c) {
    return c < 0x20 || IsIn(c, 0x7F, 0x9F) || IsIn(c, 0x200B, 0x200F) || IsIn(c, 0x2028, 0x202E) ||
           IsIn(c, 0x2060, 0x206F) || c == 0x20E3 || IsIn(c, 0xFE00, 0xFE0F) || c == 0xFEFF ||
           IsIn(c, 0x1F3FB, 0x1F3FF) || IsIn(c, 0xE0000, 0xE01EF);
}

bool IsPrivateUse(char32_t c) {
    return IsIn(c, 0xE000, 0xF8FF) || c >= 0xF0000;
}

/// Of the characters that both fonts have, digits, arrows and card suits are text and the pictures are emoji.
bool PrefersEmoji(char32_t c) {
    return c >= 0x1F000 || (IsIn(c, 0x2600, 0x27BF) && !IsIn(c, 0x2660, 0x2667));
}

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

GlyphImage CopyOf(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& bitmap = slot.bitmap;
    // FreeType measures the top upwards from the baseline and `GlyphImage` downwards, hence the
    // minus.
    GlyphImage image{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), slot.bitmap_left, -slot.bitmap_top,
                     bitmap.pixel_mode == FT_PIXEL_MODE_BGRA};
    const int rowBytes = image.width * (image.isColor ? 4 : 1);
    image.pixels.resize(rowBytes * image.height);
    for (int y = 0; y < image.height; ++y) {
        // Copied row by row, because `pitch` may be larger than the bytes that a row uses.
        std::copy_n(bitmap.buffer + y * bitmap.pitch, rowBytes, image.pixels.begin() + y * rowBytes);
    }
    if (image.isColor) {
        // FreeType delivers premultiplied BGRA, so swapping blue and red is all that RGBA needs.
        for (std::size_t i = 0; i < image.pixels.size(); i += 4) std::swap(image.pixels[i], image.pixels[i + 2]);
    }
    return image;
}

}  // namespace

SystemFonts::SystemFonts() {
    FT_Library started = nullptr;
    if (FT_Init_FreeType(&started)) throw HostError("FreeType doesn't start");
    library = {started, FT_Done_FreeType};

    const FontFinder finder;
    // The Japanese faces hold the Chinese characters too.
    regularFace = Open(finder.Find("Noto Sans CJK JP", "Regular", "fonts-noto-cjk"));
    boldFace = Open(finder.Find("Noto Sans CJK JP", "Bold", "fonts-noto-cjk"));
    emojiFace = Open(finder.Find("Noto Color Emoji", "Regular", "fonts-noto-color-emoji"));
    iconFace = Open(finder.Find("Material Design Icons", "Regular", "fonts-materialdesignicons-webfont"));
    // Selects the first of the face's fixed bitmap sizes. `RasteriseEmoji` loads at this size and
    // does its own scaling.
    FT_Select_Size(emojiFace.get(), 0);

    FT_UInt glyph = 0;
    // FreeType sets `glyph` to 0 after the last character, which ends the loop.
    for (FT_ULong character = FT_Get_First_Char(iconFace.get(), &glyph); glyph;
         character = FT_Get_Next_Char(iconFace.get(), character, &glyph)) {
        std::array<char, 64> name{};
        FT_Get_Glyph_Name(iconFace.get(), glyph, name.data(), name.size());
        icons.emplace(name.data(), character);
    }
}

float SystemFonts::Advance(char32_t character, bool bold) {
    // `isNew` tells a missing advance from one that was measured as 0, so each is measured once.
    const auto [known, isNew] = advances[bold].try_emplace(character);
    if (isNew) known->second = Measure(character, bold);
    return known->second;
}

char32_t SystemFonts::Icon(std::string_view name) {
    const auto found = icons.find(name);
    // An unknown name gives 0, a control character to `TakesNoRoom`, so it shows nothing and has
    // no width.
    return found == icons.end() ? 0 : found->second;
}

float SystemFonts::LargestSize(char32_t character) const {
    // Emoji are bitmaps: at 128 / 1.04, about 123, a bitmap 128 pixels high is used at its full
    // size, and anything larger would have to be stretched.
    return FaceOf(character, false) == emojiFace.get() ? emojiBitmapHeight / emojiHeight : largestShapeSize;
}

GlyphImage SystemFonts::Rasterise(const GlyphRequest& request) {
    if (TakesNoRoom(request.character)) return {};
    FT_Face face = FaceOf(request.character, request.bold);
    // An emoji gets no outline, so a request for one yields an empty image.
    if (face == emojiFace.get()) return request.outline > 0 ? GlyphImage() : RasteriseEmoji(request);
    GlyphImage image = RasteriseShape(face, request);
    return request.outline > 0 && !image.pixels.empty() ? Thickened(image, request.outline) : image;
}

SystemFonts::Face SystemFonts::Open(const FontFile& file) const {
    FT_Face face = nullptr;
    if (FT_New_Face(library.get(), file.path.c_str(), file.index, &face)) {
        throw HostError("the font " + file.path + " can't be read");
    }
    return {face, FT_Done_Face};
}

FT_Face SystemFonts::FaceOf(char32_t character, bool bold) const {
    FT_Face text = bold ? boldFace.get() : regularFace.get();
    // Below this the fonts aren't asked, which also keeps digits as text although the emoji font
    // has them.
    if (character < 0x2000) return text;
    const auto has = [character](FT_Face face) { return FT_Get_Char_Index(face, character) != 0; };
    if (IsPrivateUse(character) && has(iconFace.get())) return iconFace.get();
    // With both fonts having them, U+2665 stays text as a card suit and U+1F600 becomes an emoji.
    // A character that no face has falls to the text face.
    return has(emojiFace.get()) && (PrefersEmoji(character) || !has(text)) ? emojiFace.get() : text;
}

float SystemFonts::Measure(char32_t character, bool bold) const {
    if (TakesNoRoom(character)) return 0;
    FT_Face face = FaceOf(character, bold);
    if (face == emojiFace.get()) return emojiAdvance;
    if (face == iconFace.get()) return 1;
    FT_Fixed advance = 0;
    // Unscaled advances are in font units and don't depend on the size that `RasteriseShape` set
    // last: 500 of 1000 units give 0.5 em.
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / face->units_per_EM;
}

GlyphImage SystemFonts::RasteriseShape(FT_Face face, const GlyphRequest& request) const {
    const bool isIcon = face == iconFace.get();
    const FT_Int32 hinting = request.hinted && !isIcon ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    // At 72 dots per inch a point is a pixel, so `request.size` is the em in pixels.
    if (FT_Set_Char_Size(face, 0, ToFixed(request.size), 72, 72)) return {};
    // Bitmaps are refused because the shift below works on an outline.
    if (FT_Load_Char(face, request.character, FT_LOAD_NO_BITMAP | hinting)) return {};

    const float ownMiddle = (face->ascender + face->descender) / (2.f * face->units_per_EM);
    // Brings the middle of the icon face to `middle`. An ascender of 800 and a descender of -200
    // in 1000 units put its own at 0.3; were `middle` 0.35, an icon of size 20 would rise by 1
    // pixel.
    const float rise = isIcon ? (middle - ownMiddle) * request.size : 0;
    // Moved before rendering, so that fractions of a pixel go into the coverage.
    FT_Outline_Translate(&face->glyph->outline, ToFixed(request.shift), ToFixed(rise));
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return {};
    return CopyOf(*face->glyph);
}

GlyphImage SystemFonts::RasteriseEmoji(const GlyphRequest& request) const {
    if (FT_Load_Char(emojiFace.get(), request.character, FT_LOAD_COLOR)) return {};
    const GlyphImage full = CopyOf(*emojiFace->glyph);
    // `Shrunk` reads four bytes a pixel, and an empty image would make the scale below divide by
    // zero.
    if (!full.isColor || full.pixels.empty()) return {};

    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    const float scale = request.size * emojiHeight / full.height;
    // For size 20, a 136x128 bitmap is scaled by 0.1625 to 22x21. Tiny sizes still keep one pixel,
    // since `Shrunk` divides by both sides.
    GlyphImage image = Shrunk(full, std::max(whole(full.width * scale), 1), std::max(whole(full.height * scale), 1));
    // Centred in its advance: at size 20 that is 23.2 pixels, which leaves 0.6 on each side of 22,
    // rounded to 1.
    image.left = whole((emojiAdvance * request.size - image.width) / 2);
    image.top = whole(-middle * request.size - image.height / 2.f);
    return image;
}
