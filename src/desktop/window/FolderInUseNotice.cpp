#include "desktop/window/FolderInUseNotice.h"

#include <SDL.h>
#include <langinfo.h>
#include <locale.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/Texts.h"
#include "content/assets/Asset.h"
#include "desktop/Environment.h"
#include "desktop/window/GameWindow.h"
#include "foundation/save/VQJSaveDataMaanger.h"
#include "platform/services/ObjectStore.h"

namespace {

/// The language stored in the newest save, as the other copy wrote it; none when it can't be read. Only a plain file
/// is read, as a pipe in its place would never end.
std::optional<int> SavedLanguage(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / (std::string(VQJSaveDataMaanger::saveKey) + ".json");
    std::error_code failure;
    if (!std::filesystem::is_regular_file(file, failure) ||
        std::filesystem::file_size(file, failure) > ObjectStore::largestFile || failure) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    const nlohmann::json save = nlohmann::json::parse(text.str(), nullptr, false);
    if (!save.is_object() || !save.contains("systemData") || !save["systemData"].is_object()) return std::nullopt;
    const nlohmann::json& lang = save["systemData"].value("lang", nlohmann::json());
    if (!lang.is_number_integer()) return std::nullopt;
    return lang.get<int>() == language::japanese ? language::japanese : language::english;
}

/// Whether the environment names an installed locale that reads UTF-8.
bool IsUtf8Locale() {
    const locale_t characters = newlocale(LC_CTYPE_MASK, "", nullptr);
    if (!characters) return false;
    const bool isUtf8 = std::string_view(nl_langinfo_l(CODESET, characters)) == "UTF-8";
    freelocale(characters);
    return isUtf8;
}

}  // namespace

std::string FolderInUseText(const std::filesystem::path& folder) {
    const int lang = SavedLanguage(folder).value_or(LanguageOf(EnvironmentValue("LANG")));
    return TextAssets().Row("start.folderInUse").GetText(lang) + "\n\n" + folder.string();
}

bool ShowFolderInUse(const std::filesystem::path& folder) {
    std::string text;
    try {
        text = FolderInUseText(folder);
    } catch (const AssetError&) {
        return false;
    }
    // The box draws its text in the environment's locale, which has to read UTF-8, as every C library's C.UTF-8 does.
    if (!IsUtf8Locale()) setenv("LC_ALL", "C.UTF-8", 1);
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, GameWindow::title, text.c_str(), nullptr) == 0;
}
