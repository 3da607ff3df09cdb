/*
 * Decides the current language and picks texts by it.
 */
#include "foundation/text/LocalizationText.h"

#include <algorithm>

#include "foundation/save/VQJSaveDataMaanger.h"

int CurrentLanguage() {
    // `Find` is used because a missing save manager is expected here and needs no warning.
    if (const VQJSaveDataMaanger* saves = VQJSaveDataMaanger::Find()) return saves->GetLang();
    const Device* device = Services::Current().Find<Device>();
    return device && device->SystemLanguage() == language::japanese ? language::japanese : language::english;
}

const std::string& TextIn(const std::vector<LocalizationText>& texts, int lang) {
    // Static, so that the returned reference outlives the call.
    static const std::string none;
    const auto found = std::ranges::find(texts, lang, &LocalizationText::lang);
    return found == texts.end() ? none : found->text;
}

std::string InLanguage(std::string japanese, std::string other) {
    // The conditional names one of the two parameters, which is then moved out without a copy.
    return std::move(CurrentLanguage() == language::japanese ? japanese : other);
}
