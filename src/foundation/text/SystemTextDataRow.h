#pragma once

#include "foundation/text/LocalizationText.h"

/// An authored text in both languages.
struct SystemTextDataRow {
    int id = 0;
    std::vector<LocalizationText> textList;

    const std::string& GetText(int lang) const { return TextIn(textList, lang); }
    /// In the current language.
    const std::string& GetText() const { return CurrentText(textList); }
    SystemTextDataRow Clone() const { return *this; }
};
