#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "desktop/text/GlyphImage.h"
#include "platform/ui/Fonts.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct FontFile;

/// One character at one size, all in pixels.
struct GlyphRequest {
    char32_t character = 0;
    bool bold = false;
    float size = 0;
    float outline = 0;
    /// Moves the shape this share of a pixel to the right.
    float shift = 0;
    /// Fits horizontal strokes to the pixel rows, for text that is drawn without scaling.
    bool hinted = false;

    bool operator==(const GlyphRequest&) const = default;
};

/// The installed Noto Sans CJK, Noto Color Emoji and Material Design Icons, read through FreeType. The icons keep the
/// private-use characters that their font gives them.
class SystemFonts : public Fonts {
public:
    /// Throws `HostError` when a font is missing.
    SystemFonts();

    float Advance(char32_t character, bool bold) override;
    char32_t Icon(std::string_view name) override;

    /// The largest size at which the character is worth rasterising; above it, the image is stretched.
    float LargestSize(char32_t character) const;
    GlyphImage Rasterise(const GlyphRequest& request);

private:
    using Face = std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)>;

    Face Open(const FontFile& file) const;
    FT_FaceRec_* FaceOf(char32_t character, bool bold) const;
    float Measure(char32_t character, bool bold) const;
    GlyphImage RasteriseShape(FT_FaceRec_* face, const GlyphRequest& request) const;
    GlyphImage RasteriseEmoji(const GlyphRequest& request) const;

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library{nullptr, nullptr};
    Face regularFace{nullptr, nullptr};
    Face boldFace{nullptr, nullptr};
    Face emojiFace{nullptr, nullptr};
    Face iconFace{nullptr, nullptr};
    std::unordered_map<char32_t, float> advances[2];
    std::map<std::string, char32_t, std::less<>> icons;
};
