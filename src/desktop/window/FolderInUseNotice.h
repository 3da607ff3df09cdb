#pragma once

#include <filesystem>
#include <string>

/// What a second copy of the game says as it ends, when another holds the saves in `folder`: in the language of the
/// save that the other copy plays, or in the device's while that save can't be read.
std::string FolderInUseText(const std::filesystem::path& folder);

/// Says it in a message box of the desktop's, for a player who started the game from a menu and so would never see
/// standard error. False when the desktop can show none.
bool ShowFolderInUse(const std::filesystem::path& folder);
