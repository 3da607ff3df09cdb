#pragma once

#include <string>
#include <vector>

#include "platform/services/Device.h"

/// One text in one language. Authored rows carry a list of them.
struct LocalizationText {
    int lang = language::english;
    std::string text;

    LocalizationText Clone() const { return *this; }
};

/// The save manager's language; the device's where a scene has no save manager.
int CurrentLanguage();

/// The first text of that language. There is no fallback to another: the result is then empty.
const std::string& TextIn(const std::vector<LocalizationText>& texts, int lang);

inline const std::string& CurrentText(const std::vector<LocalizationText>& texts) {
    return TextIn(texts, CurrentLanguage());
}

/// Chooses between the two forms of a text that is written in code.
std::string InLanguage(std::string japanese, std::string other);
