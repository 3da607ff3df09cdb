#pragma once

#include <memory>
#include <string>

struct _FcConfig;

/// Where an installed face is.
struct FontFile {
    std::string path;
    /// Of the face inside a collection.
    int index = 0;
};

/// Looks up installed fonts through fontconfig.
class FontFinder {
public:
    FontFinder();

    /// That very family and style, never a substitute. Throws a `HostError` that names the Debian `package`.
    FontFile Find(const char* family, const char* style, const char* package) const;

private:
    std::unique_ptr<_FcConfig, void (*)(_FcConfig*)> config;
};
