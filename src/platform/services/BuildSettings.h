/*
 * Declares constants without their values: each one used needs a definition in a single source
 * file, over text that lasts as long as the program.
 */
#pragma once

#include <string_view>

/// Values fixed when the build is configured; see cmake/Settings.cmake.
struct BuildSettings {
    static const std::string_view version;
    static const std::string_view assetFolder;
    static const std::string_view uploadPassword;
    static const std::string_view recordPassword;
    static const std::string_view recordSalt;
    static const std::string_view serverUrl;
    static const std::string_view androidStoreUrl;
    static const std::string_view iosStoreUrl;
};
