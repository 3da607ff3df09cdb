/*
 * Looks for an installed font by exact family and style and returns its file. The constructor
 * loads fontconfig's configuration and font list once, and each `Find` searches that, ending in a
 * `HostError` if nothing fits.
 */
#include "desktop/text/FontFinder.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <span>

#include "desktop/HostError.h"

FontFinder::FontFinder() : config(FcInitLoadConfigAndFonts(), FcConfigDestroy) {
    if (!config) throw HostError("the system's font configuration can't be read");
}

FontFile FontFinder::Find(const char* family, const char* style, const char* package) const {
    const std::unique_ptr<FcPattern, void (*)(FcPattern*)> wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_STYLE, FcTypeString, style, nullptr),
        FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, void (*)(FcObjectSet*)> details(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr),
                                                                       FcObjectSetDestroy);
    // `FcFontList` gives just the fonts that match, where `FcFontMatch` would offer the nearest
    // substitute.
    const std::unique_ptr<FcFontSet, void (*)(FcFontSet*)> found(FcFontList(config.get(), wanted.get(), details.get()),
                                                                 FcFontSetDestroy);
    FontFile best;
    // For a.woff, b.otf and c.otf, the first is taken, the second replaces it, and the third ends
    // the search. A null set counts as empty.
    for (const FcPattern* font : found ? std::span(found->fonts, found->nfont) : std::span<FcPattern*>()) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) continue;
        // A web font has to be unpacked whole, so it is the last resort.
        if (!best.path.empty() && best.path.find(".woff") == std::string::npos) break;
        best.path = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(font, FC_INDEX, 0, &best.index);
    }
    if (best.path.empty())
        throw HostError(fmt::format("the font {} {} is missing: install {}", family, style, package));
    return best;
}
