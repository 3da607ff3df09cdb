/*
 * Moves JSON texts into the preferences and back, for the templates in the header that supply the
 * key. `isEncrypt` has to stand at a load as it stood at the save.
 */
#include "foundation/save/SaveDataManager.h"

#include "foundation/save/Encryption.h"
#include "platform/services/Preferences.h"

bool SaveDataManager::SaveText(std::string key, const std::string& json) const {
    std::string text = isEncrypt ? Encryption::EncryptString(json) : json;
    if (isDebug) DebugLog(text);
    Service<Preferences>().Set(std::move(key), std::move(text));
    return Service<Preferences>().Flush();
}

std::string SaveDataManager::LoadText(const std::string& key) const {
    std::string text = Service<Preferences>().Get(key);
    // An empty text goes back before deciphering, so that `Load` answers it with a new record
    // instead of an error.
    if (text.empty() || !isEncrypt) return text;
    const std::optional<std::string> json = Encryption::DecryptString(text);
    if (!json) throw RecordError(fmt::format("the stored {} doesn't decipher", key));
    return *json;
}

void SaveDataManager::DeleteText(const std::string& key) {
    Service<Preferences>().Delete(key);
    Service<Preferences>().Flush();
}

void SaveDataManager::DeleteALL() const {
    Service<Preferences>().DeleteAll();
    Service<Preferences>().Flush();
}
